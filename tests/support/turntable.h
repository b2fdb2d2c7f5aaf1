#pragma once

#include <QImage>
#include <QSize>
#include <memory>

#include <glm/gtc/quaternion.hpp>

#include "engine/render/camera.h"
#include "engine/render/stage.h"

namespace Kivos::Testing {

/// A lit stage with a camera that draws pictures of `size` over a plain backdrop, in front of which a figure turns
/// about the vertical. Made on the main thread, after the engine's scene.
class Turntable {
 public:
  Turntable(QSize size, QRgb backdrop, glm::vec3 eye, glm::vec3 target) {
    Engine::CreateLightRig();
    camera_.TargetTexture = std::make_shared<Engine::RenderTexture>(size, 4);
    camera_.SetBackgroundColor(Engine::Color::FromRgb(backdrop));
    camera_.Transform().SetPosition(eye);
    camera_.Transform().LookAt(target);
  }

  /// The picture of `figure` turned by `degrees`, seen from above its turning axis.
  QImage Shoot(Engine::Transform& figure, float degrees) {
    figure.SetRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)));
    camera_.Render();
    return camera_.TargetTexture->ReadPixels();
  }

 private:
  Engine::Camera& camera_ = Engine::GameObject::Create("Camera").AddComponent<Engine::Camera>();
};

}  // namespace Kivos::Testing
