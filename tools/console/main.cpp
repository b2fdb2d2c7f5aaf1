#include <QCoreApplication>
#include <QEventLoop>

#include "console/program.h"
#include "engine/runtime/frame_loop.h"
#include "platform/process.h"
#include "platform/settings.h"

namespace {

using namespace Kivos;
using simple_test::Program;

int Run(int argc, char** argv) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "Tries the identity provider and the backend. By default it signs in and lists users and assets.\n"
      "It reads ATELIX_CLIENT_ID; to sign in, ATELIX_API_KEY, ATELIX_LOGIN_ACCOUNT and ATELIX_LOGIN_PASSWORD;\n"
      "for a new account or password, ATELIX_SIGNUP_ACCOUNT, ATELIX_SIGNUP_PASSWORD and ATELIX_SIGNUP_PHONE.");
  parser.addOption({"settings", "The JSON file of addresses.", "FILE"});
  parser.addPositionalArgument("FLOW", "One of " + Program::Flows().join(", ") + ".", "[FLOW]");
  Platform::ParseArguments(parser, argc, argv);
  if (parser.positionalArguments().size() > 1) throw Error("Only one flow can be given.");
  if (!parser.isSet("settings")) throw Error("--settings is required.");
  Platform::Settings::Load(parser.value("settings"));
  const QString flow = parser.positionalArguments().value(0);
  Program::Check(flow);

  const QCoreApplication application(argc, argv);
  Program program;
  const Task<int> main = program.Main(flow);
  while (!main.IsDone()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  Engine::FrameLoop::Instance().Reset();  // The token refresh is still waiting on its clock.
  return main.Result();
}

}  // namespace

int main(int argc, char** argv) {
  return Platform::RunProgram("kivos-console", [&] { return Run(argc, argv); });
}
