/*
 * Keeps the colour and coverage targets at one size and switches the scene between capture and
 * idle. A change of size only records the numbers, sets a flag and requests a frame; `LateUpdate`
 * then makes both targets anew, so several changes before it cost one rebuild. Waking records the
 * screen's size but makes no targets: they stay null until a mark or a configure call.
 */
#include "server/capture/renderer_scene_manager.h"

#include <utility>

#include "engine/bundles/bundle_system.h"
#include "engine/render/display.h"
#include "engine/runtime/frame_loop.h"
#include "platform/log.h"

namespace Kivos::Server {
namespace {

constexpr int kSamples = 8;

RendererSceneManager* instance = nullptr;

}  // namespace

RendererSceneManager* RendererSceneManager::Instance() {
  return instance;
}

// Throws both when no renderer data is set and when it lacks the feature, so callers use the
// reference unchecked.
CaptureAlphaRenderFeature& RendererSceneManager::CaptureAlphaFeature() const {
  auto* feature = RendererData ? RendererData->FindFeature<CaptureAlphaRenderFeature>() : nullptr;
  if (!feature) throw Error("The renderer data has no alpha feature");
  return *feature;
}

void RendererSceneManager::ConfigureCaptureCamera() {
  CaptureCamera().SetBackgroundColor({0.5f, 0.5f, 0.5f, 0});
  // The field and the camera get the same target, so a reader of the field finds what the camera
  // draws.
  CaptureCamera().TargetTexture = CaptureCameraOutRT = NewTarget();
}

void RendererSceneManager::ConfigureAlphaCapture() {
  CaptureAlphaFeature().Settings.AlphaCaptureRenderTexture = AlphaCaptureRT = NewTarget();
  RendererData->SetDirty();
}

void RendererSceneManager::SetResolution(int width, int height) {
  Engine::Display::Instance()->SetResolution({width, height});
  Width = width;
  Height = height;
  MarkTexturesToRecreate();
}

void RendererSceneManager::MarkTexturesToRecreate() {
  recreateTextures_ = true;
  Engine::FrameLoop::Instance().RequestFrame();
}

void RendererSceneManager::ClearCache() {
  LogInfo(Engine::BundleSystem::Instance().ClearCache() ? "Successfully cleaned the cache." : "Cache is being used.");
}

void RendererSceneManager::Awake() {
  if (instance) return Engine::Destroy(*this);
  instance = this;
  Width = Engine::Display::Instance()->Size().width();
  Height = Engine::Display::Instance()->Size().height();
}

// Late, so that a capture that begins in the frame of its resize already draws at the new size.
void RendererSceneManager::LateUpdate() {
  // The flag is cleared before the work, so a missing alpha feature throws once for each mark and
  // not in every frame.
  if (!std::exchange(recreateTextures_, false)) return;
  ConfigureAlphaCapture();
  ConfigureCaptureCamera();
}

void RendererSceneManager::OnDestroy() {
  // A duplicate turned away by `Awake` must not clear the real manager's pointer or switch off its
  // alpha capture.
  if (instance != this) return;
  instance = nullptr;
  // The renderer data may outlive the scene, and must not keep its target.
  SetAlphaCaptureEnabled(false);
  CaptureAlphaFeature().Settings.AlphaCaptureRenderTexture.reset();
  RendererData->SetDirty();
}

void RendererSceneManager::SetCapturing(bool capturing) {
  UmaRoot->SetActive(capturing);
  PostProcessVolume->SetActive(capturing);
  SetAlphaCaptureEnabled(capturing);
}

std::shared_ptr<Engine::RenderTexture> RendererSceneManager::NewTarget() const {
  return std::make_shared<Engine::RenderTexture>(QSize(Width, Height), kSamples);
}

}  // namespace Kivos::Server
