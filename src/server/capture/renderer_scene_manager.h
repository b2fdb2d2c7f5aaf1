#pragma once

#include <QPointer>
#include <memory>

#include "engine/render/camera.h"
#include "engine/runtime/game_object.h"
#include "server/capture/capture_alpha_render_feature.h"

namespace Kivos::Server {

/// Owns the server scene's two render targets, colour and coverage, and switches the scene between capture and idle.
/// A second one in the scene removes itself.
class RendererSceneManager : public Engine::Component {
 public:
  /// Null until the scene's manager has woken.
  static RendererSceneManager* Instance();

  // Set by the scene.
  std::shared_ptr<Engine::RendererData> RendererData;
  Engine::Material AlphaCaptureMat{Engine::ShaderNames::AlphaCombine};
  Engine::Material AlphaStreamMat{Engine::ShaderNames::AlphaStream};
  QPointer<Engine::GameObject> UmaRoot;
  QPointer<Engine::GameObject> PostProcessVolume;

  std::shared_ptr<Engine::RenderTexture> CaptureCameraOutRT;
  std::shared_ptr<Engine::RenderTexture> AlphaCaptureRT;
  int Width = 0;
  int Height = 0;

  Engine::Camera& CaptureCamera() const { return *Engine::Camera::Main(); }
  CaptureAlphaRenderFeature& CaptureAlphaFeature() const;

  /// Each makes its target anew, at `Width` by `Height`.
  void ConfigureCaptureCamera();
  void ConfigureAlphaCapture();

  void ConfigureRendererForCapture() { SetCapturing(true); }
  void ConfigureRendererForIdle() { SetCapturing(false); }
  void SetAlphaCaptureEnabled(bool enabled) { CaptureAlphaFeature().Settings.IsEnabled = enabled; }

  /// Changes the size of the screen now, and that of the targets before the next picture is drawn.
  void SetResolution(int width, int height);
  void MarkTexturesToRecreate();

  /// Empties the cache of downloaded content, and logs how that went.
  static void ClearCache();

 private:
  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

  void SetCapturing(bool capturing);
  std::shared_ptr<Engine::RenderTexture> NewTarget() const;

  bool recreateTextures_ = false;
};

}  // namespace Kivos::Server
