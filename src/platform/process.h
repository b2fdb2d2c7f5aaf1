#pragma once

#include <QCommandLineParser>
#include <functional>

/// What the main functions of all Kivos programs share.
namespace Kivos::Platform {

/// Makes SIGTERM and SIGINT end the event loop, so that the program closes as it does on any other quit. Call it first
/// in `main`, before anything starts a thread: every thread started afterwards keeps the two signals blocked. The
/// event loop takes them once the application object exists; one sent before waits for it.
void QuitOnTerminationSignals();

/// Parses the arguments; needs no application object. Answers `--help` and exits. Throws `Error` for a bad option.
void ParseArguments(QCommandLineParser& parser, int argc, char** argv);

/// Returns the exit code of `body`; or prints the error that it throws as one line after `program`, and returns 1.
int RunProgram(const char* program, const std::function<int()>& body);

}  // namespace Kivos::Platform
