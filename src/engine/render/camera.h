#pragma once

#include <QSize>
#include <memory>

#include "engine/render/picture.h"
#include "engine/render/render_feature.h"
#include "engine/render/render_texture.h"
#include "engine/runtime/component.h"

namespace Kivos::Engine {

/// Looks along its object's `Forward` and sees every active, enabled renderer of the scene.
///
/// While it is active and enabled, a camera with a target renders into it in every frame, before the frame's end.
/// The main camera, if it has no target, is what a `SceneView` shows.
class Camera : public Component {
 public:
  /// The first active, enabled camera of the scene, or null.
  static Camera* Main();

  float FieldOfView = 30;  ///< Vertical, in degrees.
  float NearPlane = 0.1F;
  float FarPlane = 50;
  Engine::Backdrop Backdrop = Engine::Backdrop::Plain({1, 1, 1, 1});
  std::shared_ptr<RenderTexture> TargetTexture;
  /// The extra passes that run whenever the camera renders into its target; may be null.
  std::shared_ptr<Engine::RendererData> RendererData;

  /// A plain backdrop. One with alpha 0 fills the pixels that nothing covers but does not tinge the edges of the rest.
  void SetBackgroundColor(Color color) { Backdrop = Engine::Backdrop::Plain(color); }
  /// Takes the other's lens, backdrop and pose, but neither its target nor its extra passes.
  void CopyFrom(const Camera& other);

  /// Renders into the target now, whether or not the camera is enabled. Without a target it does nothing.
  void Render();
  /// What the camera sees now, through a frame of the shape of `size`.
  Picture Describe(QSize size) const;

 private:
  void Awake() override;
};

}  // namespace Kivos::Engine
