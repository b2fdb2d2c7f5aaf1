#pragma once

#include <memory>

#include "app/app.h"
#include "engine/runtime/component.h"

namespace Kivos::App {

/// The start component: when it wakes it makes the app context and starts the mode. It owns both, so a scene load
/// ends them. Only the stage may come before it in its scene, so that the start-up finds the main camera; the objects
/// that the services add are newer, so a scene load destroys them before their services.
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
