#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/render/picture.h"

namespace Kivos::Engine {

namespace Gl {
class Target;
}

/// An image on the graphics device that a camera or `Blit` draws into: 8-bit sRGB with straight alpha.
///
/// A picture is drawn only when its pixels are asked for, so a frame that nobody reads costs next to nothing. It is
/// therefore `ReadPixels` and `Blit` that throw `Error`, for a size or a mesh that cannot be drawn. Main thread only.
class RenderTexture {
 public:
  /// `antiAliasing` is the number of samples wished for; the device may give fewer.
  explicit RenderTexture(QSize size, int antiAliasing = 1);
  ~RenderTexture();
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;

  /// The longest side that the device can draw.
  static int MaxSize();

  QSize Size() const { return size_; }
  int Width() const { return size_.width(); }
  int Height() const { return size_.height(); }
  int AntiAliasing() const { return antiAliasing_; }

  /// Both replace all that the texture holds.
  void Draw(Picture picture) { waiting_ = std::move(picture); }
  void Clear(Color color);

  /// Waits for the device and gives the pixels as `Format_RGBA8888`, top row first. A texture that holds nothing reads
  /// as transparent black.
  QImage ReadPixels();

  /// Gives the memory back. The next draw takes it again.
  void Release();
  bool IsCreated() const { return target_ || waiting_; }

 private:
  friend void Blit(RenderTexture& source, RenderTexture& destination, const Material& material,
                   const std::vector<std::pair<QString, RenderTexture*>>& inputs);
  friend void Blit(const std::shared_ptr<const Texture>& source, RenderTexture& destination, const Material& material);

  const Gl::Target& Drawn();
  const Gl::Target& Blank();

  QSize size_;
  int antiAliasing_;
  std::optional<Picture> waiting_;
  std::unique_ptr<Gl::Target> target_;
};

/// Fills `destination` with another image, `source`, drawn through `material`, whose main texture it stands in for.
/// Each of `inputs` stands in for the texture property of its name. They stay on the device, laid out as the source is,
/// so that their pixels line up with its own; none may be `destination`.
void Blit(RenderTexture& source, RenderTexture& destination, const Material& material,
          const std::vector<std::pair<QString, RenderTexture*>>& inputs = {});
void Blit(const std::shared_ptr<const Texture>& source, RenderTexture& destination, const Material& material);

}  // namespace Kivos::Engine
