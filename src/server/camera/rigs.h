#pragma once

#include "engine/runtime/component.h"

namespace Kivos::Engine {
class Light;
}

namespace Kivos::Server {

/// Marks the object that holds what stands behind and below the avatar.
class BackdropRig : public Engine::Component {};

/// Marks the object whose children "Head", "Torso" and "Feet" are the camera's shots.
class CameraRig : public Engine::Component {};

/// The four lights of a scene. They belong to objects below the rig's own.
class LightRig : public Engine::Component {
 public:
  Engine::Light* Key = nullptr;
  Engine::Light* Back = nullptr;
  Engine::Light* Sky = nullptr;
  Engine::Light* Ground = nullptr;
};

/// Moves its object under the main camera when it starts, keeping its place in the world.
class CameraAttachment : public Engine::Component {
 protected:
  void Start() override;
};

/// Waits for a renderer at or below its object, and lets the first one receive shadows but cast none.
class DisableCharacterShadows : public Engine::Component {
 protected:
  void Update() override;

 private:
  bool initialized_ = false;
};

}  // namespace Kivos::Server
