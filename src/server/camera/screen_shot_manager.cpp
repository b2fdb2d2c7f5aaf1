/*
 * Takes a picture with a second camera that copies the main one, and stores it. `CaptureAndSave`
 * awaits first `Capture` and then the gallery or folder, and logs an `Error` from either, so that
 * the callback is still reached. Both cameras are held by pointers that turn null when the scene
 * destroys them.
 */
#include "server/camera/screen_shot_manager.h"

#include "engine/render/display.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/waits.h"
#include "platform/files.h"
#include "platform/gallery.h"
#include "platform/log.h"
#include "platform/settings.h"

namespace Kivos::Server {
namespace {

namespace Gallery = Platform::Gallery;

constexpr auto kAlbum = "Kivos";
constexpr auto kFileName = "capture";
constexpr int kSamples = 8;

}  // namespace

void ScreenShotManager::Initialize() {
  mainCamera_ = Engine::Camera::Main();
  // Without this, calling again would leave the earlier camera's object behind.
  if (captureCamera_) Engine::Destroy(captureCamera_->Object());
  // It stays inactive and renders only when told to, so it never passes for the main camera.
  Engine::GameObject& object = Engine::GameObject::Create("Screenshot Camera");
  object.SetActive(false);
  captureCamera_ = &object.AddComponent<Engine::Camera>();
}

Task<> ScreenShotManager::CaptureAndSave(ScreenshotSavedDelegate callback) {
  isSaving_ = true;
  // Declared outside the `try`, so that a picture whose saving fails still reaches the callback.
  QImage screenshot;
  Gallery::SaveResult saved;
  try {
    screenshot = co_await Capture();
    if (Platform::Settings::Development()) {
      saved = co_await Gallery::SaveImageToFolder(screenshot, Platform::StreamingAssetsPath(), kFileName);
      saved.Path.clear();
    } else {
      saved = co_await Gallery::SaveImage(screenshot, kAlbum, kFileName);
    }
  } catch (const Error& error) {
    LogError("Could not take a screenshot: " + MessageOf(error));
  }
  isSaving_ = false;
  if (callback) callback(saved.Success, saved.Path, screenshot);
}

Task<QImage> ScreenShotManager::Capture() {
  const Engine::Display* display = Engine::Display::Instance();
  if (!mainCamera_ || !captureCamera_ || !display) throw Error("there is no camera or no display");
  captureCamera_->CopyFrom(*mainCamera_);
  // The size is read before the wait, after which the plain `display` pointer may no longer hold.
  const auto target = std::make_shared<Engine::RenderTexture>(display->Size(), kSamples);

  co_await Delay(100ms);
  // The camera can be destroyed during the wait, so the check above does not cover the lines
  // below.
  if (!captureCamera_) throw Error("the scene has ended");
  captureCamera_->TargetTexture = target;
  captureCamera_->Render();
  // The camera would otherwise go on holding the texture; `target` keeps it alive for the read.
  captureCamera_->TargetTexture = nullptr;
  co_return target->ReadPixels();
}

bool ScreenShotManager::IsNoPermission() {
  return Gallery::CheckWritePermission() == Gallery::Permission::Denied;
}

void ScreenShotManager::OpenSettings() {
  if (Gallery::CanOpenSettings()) Gallery::OpenSettings();
}

}  // namespace Kivos::Server
