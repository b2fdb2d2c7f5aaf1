#pragma once

#include <QPointer>

#include "engine/runtime/game_object.h"

namespace Kivos::Server {

enum class CameraTarget { HEAD, TORSO, FEET };

/// Frames a part of the avatar.
class ICameraManager {
 public:
  virtual ~ICameraManager() = default;

  /// Moves to the shot over `duration` seconds, or cuts to it when that is zero or less.
  virtual void LookAt(CameraTarget target, float duration) = 0;
};

/// Moves the main camera, which it sits on, between the three shots of a rig. It starts on the torso.
class CameraManager : public Engine::Component, public ICameraManager {
 public:
  /// The children "Head", "Torso" and "Feet" of `cameraRig` are the shots.
  explicit CameraManager(Engine::GameObject& cameraRig) : cameraRig_(&cameraRig) {}

  /// A new shot ends a move that is under way.
  void LookAt(CameraTarget target, float duration) override;

 protected:
  void Start() override;

 private:
  Engine::GameObject* FindShot(CameraTarget target) const;
  Engine::Routine MoveTo(glm::vec3 position, glm::quat rotation, float duration);

  QPointer<Engine::GameObject> cameraRig_;
};

}  // namespace Kivos::Server
