#pragma once

#include <QByteArray>
#include <QOpenGLShaderProgram>
#include <map>
#include <memory>
#include <utility>

#include "engine/render/shader_library.h"

namespace Kivos::Engine::Gl {

/// The most directional and rim lights that shine at once. Hemisphere lights cost nothing and are not counted.
inline constexpr int kMaxLights = 4;

/// Compiles each variant of a shader once. A variant is chosen by `#define` lines, so that a pixel pays only for the
/// features that its material uses. Both functions make the program current and throw `Error` if it does not compile.
class Programs {
 public:
  /// With "SCREEN" defined it covers the whole target; otherwise it draws a mesh.
  QOpenGLShaderProgram& Use(const Shader& shader, const QByteArray& defines);
  QOpenGLShaderProgram& UseFinish(const QByteArray& defines);

 private:
  std::map<std::pair<const Shader*, QByteArray>, std::unique_ptr<QOpenGLShaderProgram>> programs_;
};

}  // namespace Kivos::Engine::Gl
