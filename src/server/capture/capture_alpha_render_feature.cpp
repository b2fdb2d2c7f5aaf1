/*
 * Queues a pass that redraws the scene in the override material. `Create` must run before
 * `AddRenderPasses`, as it builds the pass from a copy of the target and material. The queue gets
 * a plain pointer; the feature stays the owner.
 */
#include "server/capture/capture_alpha_render_feature.h"

namespace Kivos::Server {

CaptureAlphaPass::CaptureAlphaPass(const CaptureAlphaFeatureSettings& settings)
    : outputTexture_(settings.AlphaCaptureRenderTexture), overrideMaterial_(settings.OverrideMaterial) {
  When = settings.WhenToCaptureAlpha;
}

void CaptureAlphaPass::Execute(const Engine::RenderContext& context) {
  if (outputTexture_) context.DrawRenderers(*outputTexture_, &overrideMaterial_);
}

void CaptureAlphaRenderFeature::Create() {
  pass_ = std::make_unique<CaptureAlphaPass>(Settings);
}

void CaptureAlphaRenderFeature::AddRenderPasses(std::vector<Engine::RenderPass*>& queue, const Engine::Camera&) {
  if (Settings.IsEnabled) queue.push_back(pass_.get());
}

}  // namespace Kivos::Server
