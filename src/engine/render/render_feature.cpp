/*
 * Runs the extra passes of a camera's frame and lets them draw its scene again. Features build
 * their passes if marked dirty, then queue them; the queue is walked once for each event, in the
 * order queued.
 */
#include "engine/render/render_feature.h"

#include <utility>

namespace Kivos::Engine {

void RenderContext::DrawRenderers(RenderTexture& target, const Material* overrideMaterial) const {
  Picture picture = picture_;
  // Works on a copy, so one pass can draw several times with different materials.
  picture.Backdrop = Backdrop::Plain({0, 0, 0, 0});
  if (overrideMaterial) {
    if (overrideMaterial->ShaderName() == ShaderNames::Unlit) picture.Lamps.clear();  // Spares it the shadow map.
    for (Drawable& drawable : picture.Drawables) {
      for (std::optional<Material>& material : drawable.Materials) {
        if (material) material = Overridden(*material, *overrideMaterial);
      }
    }
  }
  target.Draw(std::move(picture));
}

void RendererData::RunPasses(const Camera& camera, const Picture& picture) {
  // Cleared before the features build, so a `SetDirty` made within `Create` holds for the next
  // frame.
  if (std::exchange(dirty_, false)) {
    for (const auto& feature : features_) feature->Create();
  }
  std::vector<RenderPass*> queue;
  for (const auto& feature : features_) feature->AddRenderPasses(queue, camera);

  const auto run = [&queue](RenderPassEvent event, const RenderContext& context) {
    for (RenderPass* pass : queue) {
      if (pass->When != event) continue;
      pass->Configure();
      pass->Execute(context);
      pass->FrameCleanup();
    }
  };
  Picture ungraded = picture;
  ungraded.Grading = {};
  run(RenderPassEvent::BeforePostProcessing, RenderContext(std::move(ungraded)));
  run(RenderPassEvent::AfterPostProcessing, RenderContext(picture));
}

}  // namespace Kivos::Engine
