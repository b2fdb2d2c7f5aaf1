#pragma once

#include <QImage>
#include <QSize>
#include <memory>

namespace Kivos::Engine {

class Material;
class Texture;
namespace Gl {
class Target;
}

/// An image on the graphics device that a camera or `Blit` draws into: 8-bit sRGB with straight alpha, and a depth
/// buffer. Its memory is taken when it is first drawn into. Main thread only.
class RenderTexture {
 public:
  /// `antiAliasing` is the number of samples wished for; the device may give fewer.
  explicit RenderTexture(QSize size, int antiAliasing = 1);
  ~RenderTexture();
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;

  /// The longest side that the device can draw. Drawing into a larger or an empty target throws `Error`.
  static int MaxSize();

  QSize Size() const { return size_; }
  int Width() const { return size_.width(); }
  int Height() const { return size_.height(); }
  int AntiAliasing() const { return antiAliasing_; }

  /// Waits for the device and gives the pixels as `Format_RGBA8888`, top row first. A target that holds no memory
  /// reads as transparent black.
  QImage ReadPixels() const;

  /// Gives the memory back. The next draw takes it again.
  void Release();
  bool IsCreated() const { return target_ != nullptr; }

  /// For the renderer: the device's side of the texture, made on demand.
  Gl::Target& DeviceTarget();

 private:
  QSize size_;
  int antiAliasing_;
  std::unique_ptr<Gl::Target> target_;
};

/// Fills `destination` with `source` drawn through `material`, whose main texture it stands in for.
void Blit(RenderTexture& source, RenderTexture& destination, const Material& material);
void Blit(const std::shared_ptr<const Texture>& source, RenderTexture& destination, const Material& material);

}  // namespace Kivos::Engine
