#pragma once

#include <QImage>
#include <QString>
#include <utility>

namespace Kivos::Engine {

/// What a texture gives outside the unit square.
enum class TextureWrap { Repeat, Clamp, Mirror };

/// An sRGB image with straight alpha that a material can show. It never changes, any thread may make one, and it
/// reaches the graphics device when it is first drawn.
class Texture {
 public:
  explicit Texture(QImage image, QString name = {}, TextureWrap wrap = TextureWrap::Repeat)
      : image_(std::move(image).convertToFormat(QImage::Format_RGBA8888)), name_(std::move(name)), wrap_(wrap) {}

  /// Always `Format_RGBA8888`.
  const QImage& Image() const { return image_; }
  const QString& Name() const { return name_; }
  TextureWrap Wrap() const { return wrap_; }

 private:
  QImage image_;
  QString name_;
  TextureWrap wrap_;
};

}  // namespace Kivos::Engine
