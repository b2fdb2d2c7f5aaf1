#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

#include "engine/render/camera.h"
#include "platform/task.h"
#include "server/capture/video_encoder.h"

namespace Kivos::Server {

/// Reads the render targets of `RendererSceneManager` into images, and writes them into the output folder.
/// A file appears only when it is whole. Whatever cannot be drawn or written is an `Error`.
class FrameGrabber : public QObject {
 public:
  /// Once this much is held, frames are written without waiting for the capture to end.
  static constexpr qsizetype kMaxHeldBytes = 256 * 1024 * 1024;

  FrameGrabber(QString fileDirectory, Engine::Camera* captureCamera);

  const QString& FileDirectory() const { return fileDirectory_; }
  Engine::Camera* CaptureCamera() const { return captureCamera_; }
  /// The number of the next frame.
  int Frame() const { return frame_; }

  /// Throws for a name that could lead out of the output folder.
  static void RequirePlainFileName(const QString& fileName);

  /// Keeps the frame that was drawn last: joined in `CPU` mode, as colour and alpha in `GPU` mode.
  Task<> CaptureCurrentFrame(QString fileName);
  /// Writes the frame that was drawn last as a PNG file.
  Task<> CaptureAndSaveSingleFrame(QString fileName);
  /// Writes the frames that are kept.
  Task<> SaveCapture();
  /// Lets go of every image, and numbers frames from 0 again.
  void ResetCapture();

  bool InitializeEncoder(const QString& fileName, int captureFramesPerSecond);
  void FinalizeFrames() { encoder_.FinalizeEncoderSaveFrames(); }

 private:
  struct NamedImage {
    QString name;
    QImage pixels;
  };

  QImage GetCameraOutTexture() const;
  QImage GetAlphaCaptureTexture();
  QImage GetTransparentOutputTexture();
  /// Draws the alpha target through the alpha stream material.
  Engine::RenderTexture& StreamedAlpha();
  Engine::RenderTexture& ScratchTarget(std::unique_ptr<Engine::RenderTexture>& target) const;

  void Keep(const QString& name, QImage pixels);
  Task<> WriteKeptImages();
  QString GetFilePath(const QString& name) const;

  QString fileDirectory_;
  QPointer<Engine::Camera> captureCamera_;
  VideoEncoder encoder_;
  int frame_ = 0;
  std::vector<NamedImage> kept_;
  qsizetype keptBytes_ = 0;
  std::unique_ptr<Engine::RenderTexture> alphaTarget_, combinedTarget_;
};

}  // namespace Kivos::Server
