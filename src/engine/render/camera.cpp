/*
 * Gathers the running scene into a `Picture` and hands it to the camera's target. `Awake`
 * subscribes to the frame loop once, and the handler checks at each frame whether the camera is
 * active and enabled. `Render` itself skips that check: it has `Describe` collect the scene, lets
 * the extra passes work on the picture, and then gives the picture away to the target.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/light.h"
#include "engine/render/post_process_volume.h"
#include "engine/render/renderer.h"
#include "engine/runtime/frame_loop.h"
#include "engine/runtime/game_object.h"

namespace Kivos::Engine {

Camera* Camera::Main() {
  const std::vector<Camera*> cameras = RunningComponents<Camera>();
  return cameras.empty() ? nullptr : cameras.front();
}

void Camera::Awake() {
  FrameLoop::Instance().Drawing.Add(this, [this] {
    if (IsActiveAndEnabled()) Render();
  });
}

void Camera::CopyFrom(const Camera& other) {
  FieldOfView = other.FieldOfView;
  NearPlane = other.NearPlane;
  FarPlane = other.FarPlane;
  Backdrop = other.Backdrop;
  Transform().SetPosition(other.Transform().Position());
  Transform().SetRotation(other.Transform().Rotation());
}

void Camera::Render() {
  if (!TargetTexture) return;
  Picture picture = Describe(TargetTexture->Size());
  if (RendererData) RendererData->RunPasses(*this, picture);
  TargetTexture->Draw(std::move(picture));
}

Picture Camera::Describe(QSize size) const {
  // Each side counts as at least 1, so an empty size gives an aspect of 1 instead of a division by
  // zero.
  const float aspect = static_cast<float>(std::max(size.width(), 1)) / static_cast<float>(std::max(size.height(), 1));
  Picture picture;
  picture.View = Transform().WorldToLocal();
  picture.Projection = glm::perspective(glm::radians(FieldOfView), aspect, NearPlane, FarPlane);
  picture.Backdrop = Backdrop;
  for (const Renderer* renderer : RunningComponents<Renderer>()) {
    if (std::optional<Drawable> drawable = renderer->Describe()) picture.Drawables.push_back(std::move(*drawable));
  }
  for (const Light* light : RunningComponents<Light>()) picture.Lamps.push_back(light->Describe());
  // Only the first running volume counts; volumes are not blended.
  if (const auto volumes = RunningComponents<PostProcessVolume>(); !volumes.empty()) {
    picture.Grading = volumes.front()->Grading;
  }
  return picture;
}

}  // namespace Kivos::Engine
