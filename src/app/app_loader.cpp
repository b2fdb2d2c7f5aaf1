/*
 * Makes a fresh context and the app object for the mode, then starts that app on the context.
 */
#include "app/app_loader.h"

namespace Kivos::App {

void AppLoader::LoadApp(AppMode appMode, IAppConfig* appConfig) {
  context_ = std::make_unique<Core::KivosAppContext>();
  switch (appMode) {
    case AppMode::Server:
      app_ = std::make_unique<ServerApp>();
      break;
    case AppMode::Artist:
      app_ = std::make_unique<ArtistApp>();
      break;
    default:
      // Default runs the phone app too, as does a value that names no mode.
      if (appMode != AppMode::Game) appMode = AppMode::Default;
      app_ = std::make_unique<GameApp>();
  }
  context_->Mode = appMode;
  app_->Main(appConfig, *context_);
}

}  // namespace Kivos::App
