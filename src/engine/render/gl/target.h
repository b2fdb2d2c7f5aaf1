#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

#include "engine/render/gl/context.h"

namespace Kivos::Engine::Gl {

/// A texture that can be drawn into.
class Target {
 public:
  enum class Format {
    Srgb,    ///< Straight alpha. The device encodes what is written and decodes what is sampled.
    Window,  ///< Premultiplied, and encoded by the shader: Qt Quick shows bytes as they are.
    Depth,   ///< A shadow map.
  };

  /// Throws `Error` for a size that the device cannot draw.
  Target(QSize size, Format format);

  static int MaxSize();

  QSize Size() const { return size_; }
  Format PixelFormat() const { return format_; }
  GLuint Texture() const { return texture_.Id(); }
  GLuint Framebuffer() const { return framebuffer_.Id(); }

  /// Sends what is drawn next into all of this target.
  void Bind() const;
  /// The pixels, bottom row first, outside which the target holds one colour. Painting sets it.
  const QRect& Reach() const { return reach_; }
  void SetReach(const QRect& reach) const { reach_ = reach & QRect(QPoint(0, 0), size_); }
  /// Top row first.
  QImage Read() const;

 private:
  QSize size_;
  Format format_;
  Object texture_{Object::Kind::Texture};
  Object framebuffer_{Object::Kind::Framebuffer};
  mutable QRect reach_{QPoint(0, 0), size_};  // What was drawn last: not part of the target's state as a texture.
};

/// The multisampled colour and depth in which a scene is drawn, before it is finished into a target.
class SampleBuffer {
 public:
  /// Takes as many of `samples` as the device gives.
  SampleBuffer(QSize size, int samples);

  bool Suits(QSize size, int samples) const { return resolved_.Size() == size && samples_ == samples; }
  /// Binds the buffer and clears it to transparent black, within the scissor box where its test is on.
  void Begin() const;
  /// Averages the samples of each pixel of `area`.
  const Target& Resolve(const QRect& area) const;

 private:
  int samples_;
  Target resolved_;
  Object color_, depth_, framebuffer_;
};

}  // namespace Kivos::Engine::Gl
