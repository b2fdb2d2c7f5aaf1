/*
 * Looks up the main camera and, if its object carries an ICameraManager component, attaches that
 * to the context; otherwise nothing is attached.
 */
#include "core/app_context.h"
#include "engine/render/camera.h"
#include "server/camera/camera_manager.h"

namespace Kivos::Core {

void KivosAppContext::FindCameraManagerInScene() {
  const Engine::Camera* camera = Engine::Camera::Main();
  if (auto* manager = camera ? camera->Object().GetComponent<Server::ICameraManager>() : nullptr) {
    Attach<Server::ICameraManager>(*manager);
  }
}

}  // namespace Kivos::Core
