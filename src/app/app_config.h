#pragma once

#include <QPointer>
#include <functional>

#include "server/camera/rigs.h"

namespace Kivos::App {

/// The rigs of a render scene.
class IAppConfig {
 public:
  virtual ~IAppConfig() = default;
  virtual Server::LightRig& GetLightRig() = 0;
  virtual Server::CameraRig& GetCameraRig() = 0;
  virtual Server::BackdropRig& GetBackdropRig() = 0;
};

/// Makes each rig from its template when it is first asked for.
class AppConfig : public IAppConfig {
 public:
  /// Creates the rig's objects in the scene.
  template <class Rig>
  using Template = std::function<Rig&()>;

  AppConfig(Template<Server::LightRig> lights, Template<Server::CameraRig> camera,
            Template<Server::BackdropRig> backdrop)
      : lightRig_{std::move(lights)}, cameraRig_{std::move(camera)}, backdropRig_{std::move(backdrop)} {}

  Server::LightRig& GetLightRig() override { return lightRig_.Get(); }
  Server::CameraRig& GetCameraRig() override { return cameraRig_.Get(); }
  Server::BackdropRig& GetBackdropRig() override { return backdropRig_.Get(); }

 private:
  template <class Rig>
  struct LazyRig {
    Rig& Get() {
      if (!instance) instance = &instantiate();
      return *instance;
    }

    Template<Rig> instantiate;
    QPointer<Rig> instance;
  };

  LazyRig<Server::LightRig> lightRig_;
  LazyRig<Server::CameraRig> cameraRig_;
  LazyRig<Server::BackdropRig> backdropRig_;
};

}  // namespace Kivos::App
