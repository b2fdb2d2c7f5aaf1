/*
 * Reads the renderer's targets into images and writes them to files on pool threads. The frames of
 * a clip are numbered and kept in memory, and go out as raw files when the capture is saved or too
 * many bytes have gathered. A single frame bypasses that store and becomes a PNG at once. Drawing
 * and reading back stay on the calling thread; the pool gets only finished paths and images.
 */
#include "server/capture/frame_grabber.h"

#include <QBuffer>
#include <QFileInfo>
#include <utility>

#include "core/app_context.h"
#include "platform/files.h"
#include "platform/thread_pool.h"
#include "server/capture/renderer_scene_manager.h"

namespace Kivos::Server {
namespace {

RendererSceneManager& Renderer() {
  return *RendererSceneManager::Instance();
}

bool IsGpuMode() {
  return Context().RendererMode == Core::RendererMode::GPU;
}

QString WithSuffix(const QString& path, const QString& suffix) {
  return path.endsWith(suffix) ? path : path + suffix;
}

/// Four bytes a pixel, bottom row first, and no header.
void SaveToRaw(const QString& path, QImage image) {
  image.mirror();
  // The byte array points into `image` without copying it, so `image` has to live until the write
  // returns.
  Platform::WriteFile(path,
                      QByteArray::fromRawData(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
}

void SaveToPng(const QString& path, const QImage& image) {
  // PNG loses nothing by this: Qt takes a higher number as a wish for lighter, faster compression.
  constexpr int kFastCompression = 75;
  QBuffer png;
  if (!image.save(&png, "PNG", kFastCompression)) throw Error("Could not encode " + path);
  Platform::WriteFile(path, png.data());
}

}  // namespace

FrameGrabber::FrameGrabber(QString fileDirectory, Engine::Camera* captureCamera)
    : fileDirectory_(std::move(fileDirectory)), captureCamera_(captureCamera) {
  encoder_.SetFrameSize(Renderer().Width, Renderer().Height);
}

void FrameGrabber::RequirePlainFileName(const QString& fileName) {
  if (fileName.contains('/') || fileName.contains('\\') || fileName.contains("..") || fileName.contains(QChar::Null)) {
    throw Error("A file name cannot hold a separator or \"..\": " + fileName);
  }
}

Task<> FrameGrabber::CaptureCurrentFrame(QString fileName) {
  // Frame 7 of "walk" becomes "walk_0007", which `GPU` mode writes as "Raw_RGB_walk_0007" and
  // "Raw_Alpha_walk_0007". From 10000 on the number just grows longer.
  const QString name = fileName + "_" + QString::number(frame_++).rightJustified(4, '0');
  if (IsGpuMode()) {
    Keep("RGB_" + name, GetCameraOutTexture());
    Keep("Alpha_" + name, GetAlphaCaptureTexture());
  } else {
    Keep(name, GetTransparentOutputTexture());
  }
  // At 1920 by 1080 and four bytes a pixel an image takes 8,294,400 bytes, so in `CPU` mode the
  // 33rd reaches the limit. Waiting here keeps the caller from adding frames while these are
  // written.
  if (keptBytes_ >= kMaxHeldBytes) co_await WriteKeptImages();
}

Task<> FrameGrabber::CaptureAndSaveSingleFrame(QString fileName) {
  const QString path = WithSuffix(GetFilePath(fileName), ".png");
  // The capture list is evaluated here, so the targets are read before the pool thread starts.
  co_await OnPool([path, image = GetTransparentOutputTexture()] { SaveToPng(path, image); });
}

Task<> FrameGrabber::SaveCapture() {
  if (IsGpuMode()) encoder_.FinalizeEncoderSaveFrames();
  co_await WriteKeptImages();
}

void FrameGrabber::ResetCapture() {
  kept_.clear();
  keptBytes_ = 0;
  frame_ = 0;
}

bool FrameGrabber::InitializeEncoder(const QString& fileName, int captureFramesPerSecond) {
  encoder_.SetFrameSize(Renderer().Width, Renderer().Height);
  encoder_.FinalOutFilePath = WithSuffix(GetFilePath(fileName), ".mp4");
  return encoder_.InitializeAndCreateFile(captureFramesPerSecond, encoder_.FinalOutFilePath);
}

QImage FrameGrabber::GetCameraOutTexture() const {
  return Renderer().CaptureCameraOutRT->ReadPixels();
}

QImage FrameGrabber::GetAlphaCaptureTexture() {
  return StreamedAlpha().ReadPixels();
}

Engine::RenderTexture& FrameGrabber::StreamedAlpha() {
  Engine::RenderTexture& alpha = ScratchTarget(alphaTarget_);
  Blit(*Renderer().AlphaCaptureRT, alpha, Renderer().AlphaStreamMat);
  return alpha;
}

// The two are joined where they are drawn, so that neither is read back on its own.
QImage FrameGrabber::GetTransparentOutputTexture() {
  Engine::RenderTexture& combined = ScratchTarget(combinedTarget_);
  // The alpha is drawn while the arguments are evaluated, and so is ready when this blit samples
  // it. It has a scratch target of its own, as `combined` is being written.
  Blit(*Renderer().CaptureCameraOutRT, combined, Renderer().AlphaCaptureMat, {{"_Alpha", &StreamedAlpha()}});
  return combined.ReadPixels();
}

Engine::RenderTexture& FrameGrabber::ScratchTarget(std::unique_ptr<Engine::RenderTexture>& target) const {
  const QSize size = Renderer().CaptureCameraOutRT->Size();
  // Reused from frame to frame. A change of size replaces the target, which ends references to the
  // old one.
  if (!target || target->Size() != size) target = std::make_unique<Engine::RenderTexture>(size);
  return *target;
}

void FrameGrabber::Keep(const QString& name, QImage pixels) {
  // Counted before the move, which leaves `pixels` empty.
  keptBytes_ += pixels.sizeInBytes();
  kept_.push_back({name, std::move(pixels)});
}

Task<> FrameGrabber::WriteKeptImages() {
  std::vector<Task<>> writes;
  // The store and its byte count are emptied before the wait below, so a frame kept meanwhile
  // belongs to the next batch.
  for (NamedImage& image : std::exchange(kept_, {})) {
    writes.push_back(OnPool([path = GetFilePath("Raw_" + image.name), pixels = std::move(image.pixels)]() mutable {
      SaveToRaw(path, std::move(pixels));
    }));
  }
  keptBytes_ = 0;
  co_await WhenAll(std::move(writes));
}

QString FrameGrabber::GetFilePath(const QString& name) const {
  RequirePlainFileName(name);
  if (!QFileInfo(fileDirectory_).isDir()) throw Error("The output folder does not exist: " + fileDirectory_);
  return fileDirectory_ + "/" + (name.isEmpty() ? "ErrorNameNotSpecified" : name);
}

}  // namespace Kivos::Server
