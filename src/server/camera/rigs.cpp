/*
 * Adjusts objects in the scene: one component reparents its object at the start, the other looks
 * for a renderer every frame until it has set one up.
 */
#include "server/camera/rigs.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/runtime/game_object.h"

namespace Kivos::Server {

void CameraAttachment::Start() {
  if (const Engine::Camera* camera = Engine::Camera::Main()) Object().SetParent(&camera->Object(), true);
}

void DisableCharacterShadows::Update() {
  if (initialized_) return;
  auto* renderer = Object().GetComponentInChildren<Engine::Renderer>();
  if (!renderer) return;
  renderer->SetCastsShadows(false);
  renderer->SetReceivesShadows(true);
  initialized_ = true;
}

}  // namespace Kivos::Server
