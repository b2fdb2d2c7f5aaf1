/*
 * Turns the command line into platform settings and a mode, then runs the app in that mode until
 * Qt's event loop ends. Run takes the steps in order: arguments, link hand-over, display check, Qt
 * application, program and frame loop. The launch link passes between the steps through Platform,
 * not as a parameter. Errors leave Run as exceptions, inside the RunProgram call.
 */
#include <QGuiApplication>
#include <optional>

#include "app/program.h"
#include "engine/runtime/frame_loop.h"
#include "platform/files.h"
#include "platform/links.h"
#include "platform/log.h"
#include "platform/process.h"
#include "platform/settings.h"

namespace Kivos::App {
namespace {

using Core::AppMode;

// The position in the list is cast straight to AppMode, so the list must keep the enum's order:
// "server" is at index 1 and becomes the mode with value 1.
AppMode ModeNamed(const QString& name) {
  const qsizetype mode = QStringList{"game", "server", "artist", "default"}.indexOf(name);
  if (mode < 0) throw Error("Unknown mode '" + name + "': use game, server, artist or default.");
  return static_cast<AppMode>(mode);
}

/// Applies the arguments to the platform, and returns the mode.
AppMode ReadArguments(int argc, char** argv) {
  QCommandLineParser parser;
  parser.setApplicationDescription("Kivos: the avatar app, or its render server.");
  parser.addOptions({
      {"mode", "game (if left out), server, artist or default.", "MODE", "game"},
      {"settings", "The JSON file of addresses, ids and keys.", "FILE"},
      {"data-dir", "Where the app keeps its state and caches.", "DIR"},
      {"streaming-assets", "Where serverSettings.json lies.", "DIR"},
  });
  parser.addPositionalArgument("LINK", "A deep link to open. It goes to the running app if there is one.", "[LINK]");
  Platform::ParseArguments(parser, argc, argv);

  const AppMode mode = ModeNamed(parser.value("mode"));
  if (parser.positionalArguments().size() > 1) throw Error("Only one link can be given.");
  if (parser.isSet("settings")) Platform::Settings::Load(parser.value("settings"));
  if (parser.isSet("data-dir")) Platform::SetPersistentDataPath(parser.value("data-dir"));
  if (parser.isSet("streaming-assets")) Platform::SetStreamingAssetsPath(parser.value("streaming-assets"));
  // Without a link, value(0) gives an empty string, which HandedLinkOver takes as nothing to hand
  // over.
  Platform::SetLaunchLink(parser.positionalArguments().value(0));
  return mode;
}

// Gives true if a running app took the link. The short-lived QCoreApplication is gone on return,
// before Run makes the QGuiApplication, as Qt allows one application object at a time.
bool HandedLinkOver(int argc, char** argv) {
  if (Platform::LaunchLink().isEmpty()) return false;
  const QCoreApplication application(argc, argv);
  return Platform::LinkReceiver::HandOver(Platform::LaunchLink());
}

bool HasDisplay() {
  return !(qgetenv("DISPLAY") + qgetenv("WAYLAND_DISPLAY") + qgetenv("QT_QPA_PLATFORM")).isEmpty();
}

int Run(int argc, char** argv) {
  Platform::QuitOnTerminationSignals();
  const AppMode mode = ReadArguments(argc, argv);
  const bool isServer = mode == AppMode::Server;
  const bool isPhone = mode == AppMode::Game || mode == AppMode::Default;
  // Comes before the display check, so a link can be handed over even without a display.
  if (isPhone && HandedLinkOver(argc, argv)) return 0;
  if (!isServer && !HasDisplay()) throw Error("There is no display. Only --mode server runs without one.");

  Engine::Display::Prepare(Program::DisplayKindOf(mode));
  const QGuiApplication application(argc, argv);
  // Declared between the application and the program, so it outlives the program but ends before
  // the application.
  std::optional<Platform::LinkReceiver> links;
  if (isPhone) links.emplace();

  const Program program(mode, Platform::Settings::Text("StartScene", "Main"));
  using Pacing = Engine::FrameLoop::Pacing;
  Engine::FrameLoop::Instance().Run(isServer ? Pacing::OnDemand : Pacing::Steady);
  LogInfo("Kivos has started");
  return QGuiApplication::exec();
}

}  // namespace
}  // namespace Kivos::App

int main(int argc, char** argv) {
  return Kivos::Platform::RunProgram("kivos", [&] { return Kivos::App::Run(argc, argv); });
}
