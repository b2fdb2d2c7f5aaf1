#pragma once

#include <QImage>
#include <QPointer>
#include <functional>

#include "engine/render/camera.h"
#include "platform/task.h"

namespace Kivos::Server {

/// Saves what the main camera sees, without the controls over it, in the gallery's album "Kivos". With the setting
/// `Development` the picture goes to the streaming-assets folder instead, and its path is not reported.
class ScreenShotManager : public QObject {
 public:
  using ScreenshotSavedDelegate = std::function<void(bool success, const QString& path, const QImage& screenshot)>;

  ScreenShotManager() { Initialize(); }

  /// Takes the main camera anew and makes the camera that draws the screenshots.
  void Initialize();

  /// `callback` may be empty. It hears of every outcome, once `IsSaving` is false again.
  void CaptureScreenshot(ScreenshotSavedDelegate callback) { Forget(CaptureAndSave(std::move(callback))); }
  bool IsSaving() const { return isSaving_; }

  /// True only when writing to the gallery is known to be denied.
  static bool IsNoPermission();
  static void OpenSettings();

 private:
  Task<> CaptureAndSave(ScreenshotSavedDelegate callback);
  Task<QImage> Capture();

  QPointer<Engine::Camera> mainCamera_;
  QPointer<Engine::Camera> captureCamera_;
  bool isSaving_ = false;
};

}  // namespace Kivos::Server
