/*
 * Turns the request for a shot into a routine that eases the camera's transform towards the pose
 * the shot had when the move began.
 */
#include "server/camera/camera_manager.h"

#include "engine/runtime/waits.h"

namespace Kivos::Server {

void CameraManager::Start() {
  LookAt(CameraTarget::TORSO, 0);
}

void CameraManager::LookAt(CameraTarget target, float duration) {
  const Engine::GameObject* shot = FindShot(target);
  // A missing shot returns before the routines are stopped, so a move under way goes on.
  if (!shot) return;
  StopAllRoutines();
  Forget(MoveTo(shot->Transform().Position(), shot->Transform().Rotation(), duration));
}

Engine::GameObject* CameraManager::FindShot(CameraTarget target) const {
  if (!cameraRig_) return nullptr;
  switch (target) {
    case CameraTarget::HEAD:
      return cameraRig_->FindChild("Head");
    case CameraTarget::TORSO:
      return cameraRig_->FindChild("Torso");
    case CameraTarget::FEET:
      return cameraRig_->FindChild("Feet");
  }
  return nullptr;
}

Engine::Routine CameraManager::MoveTo(glm::vec3 position, glm::quat rotation, float duration) {
  // Each step starts from where the camera is by now, so it lands softly.
  float elapsed = 0;
  while (elapsed < duration) {
    // The share applies to the way still left: with a duration of 1 and steps of 0.25, the shares
    // 0, 0.25, 0.5 and 0.75 leave about 9% of it, which the assignments after the loop close.
    Transform().SetPosition(glm::mix(Transform().Position(), position, elapsed / duration));
    Transform().SetRotation(glm::slerp(Transform().Rotation(), rotation, elapsed / duration));
    elapsed += Engine::FrameLoop::Instance().DeltaTime();
    co_await NextFrame();
  }
  Transform().SetPosition(position);
  Transform().SetRotation(rotation);
}

}  // namespace Kivos::Server
