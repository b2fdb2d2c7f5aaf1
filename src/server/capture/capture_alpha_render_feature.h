#pragma once

#include <memory>

#include "engine/render/render_feature.h"

namespace Kivos::Server {

struct CaptureAlphaFeatureSettings {
  bool IsEnabled = true;
  Engine::RenderPassEvent WhenToCaptureAlpha = Engine::RenderPassEvent::BeforePostProcessing;
  std::shared_ptr<Engine::RenderTexture> AlphaCaptureRenderTexture;
  Engine::Material OverrideMaterial{Engine::ShaderNames::Unlit};
};

/// Redraws all that the camera sees in one material on transparent black, which gives its coverage.
class CaptureAlphaPass : public Engine::RenderPass {
 public:
  explicit CaptureAlphaPass(const CaptureAlphaFeatureSettings& settings);

  /// Drawing replaces all that the target held, so it needs no clearing beforehand.
  void Execute(const Engine::RenderContext& context) override;

 private:
  std::shared_ptr<Engine::RenderTexture> outputTexture_;
  Engine::Material overrideMaterial_;
};

/// Adds the alpha pass to a camera's frames. But for `IsEnabled`, a change of the settings shows only after
/// `RendererData::SetDirty`.
class CaptureAlphaRenderFeature : public Engine::RenderFeature {
 public:
  CaptureAlphaFeatureSettings Settings;

  void Create() override;
  void AddRenderPasses(std::vector<Engine::RenderPass*>& queue, const Engine::Camera& camera) override;

 private:
  std::unique_ptr<CaptureAlphaPass> pass_;
};

}  // namespace Kivos::Server
