/*
 * Creates the framebuffers that drawing goes into and reads them back. A `Target` pairs one
 * texture with one framebuffer; a `SampleBuffer` adds depth and, if more than one sample is taken,
 * multisampled colour, which `Resolve` averages into its inner target. `Begin` comes before the
 * drawing and `Resolve` after it. Attachments go to whichever framebuffer is bound, so the order
 * of binding matters.
 */
#include "engine/render/gl/target.h"

#include <algorithm>

#include "platform/error.h"

namespace Kivos::Engine::Gl {
namespace {

GLint Limit(GLenum name) {
  GLint value = 0;
  Api().glGetIntegerv(name, &value);
  return value;
}

[[noreturn]] void Refuse(QSize size) {
  throw Error(QString("The graphics device cannot draw %1 x %2 pixels.").arg(size.width()).arg(size.height()));
}

void RequireComplete(QSize size) {
  if (Api().glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) Refuse(size);
}

// Needs the receiving framebuffer to be bound already. Zero samples gives ordinary single-sampled
// storage.
Object AttachRenderbuffer(GLenum attachment, GLenum format, QSize size, int samples) {
  QOpenGLExtraFunctions& gl = Api();
  Object buffer(Object::Kind::Renderbuffer);
  gl.glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
  gl.glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.width(), size.height());
  gl.glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
  return buffer;
}

}  // namespace

Target::Target(QSize size, Format format) : size_(size), format_(format) {
  if (size.isEmpty() || std::max(size.width(), size.height()) > MaxSize()) Refuse(size);
  QOpenGLExtraFunctions& gl = Api();
  const bool isDepth = format == Format::Depth;
  const GLenum colors = format == Format::Srgb ? GL_SRGB8_ALPHA8 : GL_RGBA8;
  gl.glBindTexture(GL_TEXTURE_2D, texture_.Id());
  gl.glTexStorage2D(GL_TEXTURE_2D, 1, isDepth ? GL_DEPTH_COMPONENT16 : colors, size.width(), size.height());
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Sampling then gives the result of a depth comparison. OpenGL ES 3.0 filters a depth texture
  // linearly only in this mode.
  if (isDepth) gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);

  gl.glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Id());
  gl.glFramebufferTexture2D(GL_FRAMEBUFFER, isDepth ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                            texture_.Id(), 0);
  RequireComplete(size);
}

int Target::MaxSize() {
  return std::min(Limit(GL_MAX_TEXTURE_SIZE), Limit(GL_MAX_RENDERBUFFER_SIZE));
}

void Target::Bind() const {
  QOpenGLExtraFunctions& gl = Api();
  gl.glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Id());
  gl.glViewport(0, 0, size_.width(), size_.height());
}

QImage Target::Read() const {
  QImage image(size_, format_ == Format::Window ? QImage::Format_RGBA8888_Premultiplied : QImage::Format_RGBA8888);
  if (image.isNull()) Refuse(size_);
  Bind();
  Api().glReadPixels(0, 0, size_.width(), size_.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
  image.mirror();
  return image;
}

SampleBuffer::SampleBuffer(QSize size, int samples) : samples_(samples), resolved_(size, Target::Format::Srgb) {
  // `samples_` keeps the number asked for, so `Suits` still matches when the device gives fewer:
  // with 8 asked and a limit of 4, 4 are taken and 8 is remembered.
  const int taken = samples > 1 ? std::min(samples, Limit(GL_MAX_SAMPLES)) : 0;
  if (taken > 1) {
    framebuffer_ = Object(Object::Kind::Framebuffer);
    Api().glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Id());
    color_ = AttachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_SRGB8_ALPHA8, size, taken);
  }
  // Without multisampling, the framebuffer still bound is the one that the constructor of
  // `resolved_` left, so the depth joins that one.
  depth_ = AttachRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT32F, size, taken);
  RequireComplete(size);
}

void SampleBuffer::Begin() const {
  QOpenGLExtraFunctions& gl = Api();
  // Needed for its viewport even when the next line switches framebuffers.
  resolved_.Bind();
  if (framebuffer_.Id() != 0) gl.glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Id());
  // Clearing obeys the depth mask, so a pass that had turned depth writes off would otherwise
  // leave old depths behind.
  gl.glDepthMask(GL_TRUE);
  gl.glClearColor(0, 0, 0, 0);
  gl.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

const Target& SampleBuffer::Resolve(const QRect& area) const {
  if (framebuffer_.Id() == 0) return resolved_;
  QOpenGLExtraFunctions& gl = Api();
  // `QRect::right()` is the last pixel inside, while a blit wants the edge after it: left 4 and
  // width 10 give 13, so 14 is passed. Rows count from the bottom, so `top()` is the lower edge.
  const int left = area.left(), bottom = area.top(), right = area.right() + 1, top = area.bottom() + 1;
  gl.glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.Id());
  gl.glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_.Framebuffer());
  gl.glBlitFramebuffer(left, bottom, right, top, left, bottom, right, top, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  return resolved_;
}

}  // namespace Kivos::Engine::Gl
