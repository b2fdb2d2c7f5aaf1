#pragma once

#include <QOpenGLExtraFunctions>
#include <bit>
#include <cstddef>
#include <utility>

namespace Kivos::Engine::Gl {

/// Makes the renderer's own OpenGL ES 3.0 context current, creating it at the first call, and gives its functions.
/// It needs no window, and shares its textures with Qt Quick where Qt allows. Throws `Error` when there is none.
QOpenGLExtraFunctions& Api();

/// Whether Qt Quick can show this context's textures as they are.
bool SharesWithWindows();

/// An offset into a bound buffer, in the form that OpenGL asks for.
inline const void* AsPointer(std::size_t offset) {
  return std::bit_cast<const void*>(offset);
}

/// Owns one OpenGL object.
class Object {
 public:
  enum class Kind { Buffer, Texture, Renderbuffer, Framebuffer };

  Object() = default;
  explicit Object(Kind kind);
  ~Object();
  Object(Object&& other) noexcept : kind_(other.kind_), id_(std::exchange(other.id_, 0)) {}
  Object& operator=(Object&& other) noexcept {
    std::swap(kind_, other.kind_);
    std::swap(id_, other.id_);
    return *this;
  }

  GLuint Id() const { return id_; }

 private:
  Kind kind_ = Kind::Buffer;
  GLuint id_ = 0;
};

}  // namespace Kivos::Engine::Gl
