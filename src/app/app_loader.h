#pragma once

#include <memory>

#include "app/app.h"
#include "engine/runtime/component.h"

namespace Kivos::App {

/// The start component: when it wakes it makes the app context and starts the mode. It owns both, so a scene load
/// ends them. It must be the scene's first object, which makes it the first to wake and the last to go.
class AppLoader : public Engine::Component {
 public:
  using AppMode = Core::AppMode;

  explicit AppLoader(AppMode appMode, std::shared_ptr<IAppConfig> appConfig = {})
      : appMode_(appMode), appConfig_(std::move(appConfig)) {}

  AppMode CurrentAppMode() const { return appMode_; }
  void SetCurrentAppMode(AppMode appMode) { appMode_ = appMode; }
  /// Null until it has woken.
  IApp* App() const { return app_.get(); }

 private:
  void Awake() override { LoadApp(appMode_, appConfig_.get()); }
  void LoadApp(AppMode appMode, IAppConfig* appConfig);

  AppMode appMode_;
  std::shared_ptr<IAppConfig> appConfig_;
  std::unique_ptr<Core::KivosAppContext> context_;
  std::unique_ptr<IApp> app_;
};

}  // namespace Kivos::App
