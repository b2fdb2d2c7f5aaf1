/*
 * Runs the app inside a host's process. The constructor loads the settings, sets the data folder,
 * builds the program and only then starts the frame loop. The two load calls go through Bridge to
 * the library client and throw if there is none yet.
 */
#include "embed/embedded_app.h"

#include "app/program.h"
#include "engine/runtime/frame_loop.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "services/accounts/library_client.h"

namespace Kivos {
namespace {

Library::Client& Bridge() {
  if (!Library::Client::Instance()) throw Error("The scene " + Library::kLoaderScene + " has not been loaded.");
  return *Library::Client::Instance();
}

}  // namespace

// Defined here so that the header can do without the program's own header.
struct EmbeddedApp::State : App::Program {
  using Program::Program;
};

void EmbeddedApp::Prepare() {
  Engine::Display::Prepare(Engine::Display::Kind::Window);
}

EmbeddedApp::EmbeddedApp(const Options& options) {
  // Tested first, so that a second attempt leaves the settings and the data folder of the running
  // app alone.
  if (Engine::Display::Instance()) throw Error("Kivos is already running in this process.");
  Platform::Settings::Load(options.SettingsFile);
  if (!options.DataDir.isEmpty()) Platform::SetPersistentDataPath(options.DataDir);
  state_ = std::make_unique<State>(Core::AppMode::Game, options.Scene);
  Engine::FrameLoop::Instance().Run(Engine::FrameLoop::Pacing::Steady);
}

// Deleting the state needs its full type, which only this file has.
EmbeddedApp::~EmbeddedApp() = default;

void EmbeddedApp::LoadApiSdkPartnerLogin(const QString& jsonCredentials) {
  Bridge().LoadApiSdkPartnerLogin(jsonCredentials);
}

void EmbeddedApp::Load(const std::optional<QString>& apiKey) {
  Bridge().Load(apiKey);
}

QWindow& EmbeddedApp::Window() const {
  return *Engine::Display::Instance()->Window();
}

}  // namespace Kivos
