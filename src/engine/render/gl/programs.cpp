/*
 * Assembles GLSL ES 3.00 source from shared text and a shader's own, and keeps the linked programs
 * in a map keyed by shader address and define lines. A request looks there first, compiles on a
 * miss, and binds the program in either case. Since the address is the key, a shader must stay in
 * place while its programs are kept.
 */
#include "engine/render/gl/programs.h"

#include <array>

#include "engine/render/gl/glsl.h"
#include "engine/render/mesh.h"
#include "platform/error.h"

namespace Kivos::Engine::Gl {
namespace {

std::unique_ptr<QOpenGLShaderProgram> Compile(const QByteArray& defines, const QByteArray& vertex,
                                              const QByteArray& fragment) {
  // `#version` has to come first. The limits are taken from the C++ constants, so that both sides
  // agree on them.
  const QByteArray head = "#version 300 es\nprecision highp float;\n#define MAX_BONES " +
                          QByteArray::number(kMaxBones) + "\n#define MAX_LIGHTS " + QByteArray::number(kMaxLights) +
                          "\n" + defines;
  auto program = std::make_unique<QOpenGLShaderProgram>();
  if (!program->addShaderFromSourceCode(QOpenGLShader::Vertex, head + vertex) ||
      !program->addShaderFromSourceCode(QOpenGLShader::Fragment, head + fragment) || !program->link()) {
    throw Error("A shader does not compile: " + program->log());
  }
  return program;
}

QByteArray Uniforms(const Shader& shader) {
  // In the order of the alternatives of `Material::Value`: a `Color` default has index 3 and is
  // declared as `vec4`.
  constexpr std::array<const char*, std::variant_size_v<Material::Value>> kTypes = {"float", "int", "vec4", "vec4",
                                                                                    "sampler2D"};
  QByteArray text;
  for (const ShaderProperty& property : shader.Properties) {
    text += QByteArray("uniform ") + kTypes.at(property.Default.index()) + ' ' + property.Name.toLatin1() + ";\n";
  }
  return text;
}

}  // namespace

QOpenGLShaderProgram& Programs::Use(const Shader& shader, const QByteArray& defines) {
  // If compiling throws, the entry stays null and the next call tries again.
  std::unique_ptr<QOpenGLShaderProgram>& program = programs_[{&shader, defines}];
  if (!program) {
    program = Compile(defines, defines.contains("SCREEN") ? Glsl::kScreenVertex : Glsl::kMeshVertex,
                      Uniforms(shader) + Glsl::kLighting + shader.Source + Glsl::kPaintMain);
  }
  program->bind();
  return *program;
}

QOpenGLShaderProgram& Programs::UseFinish(const QByteArray& defines) {
  // A null shader cannot clash with the keys of `Use`, which are addresses of real shaders.
  std::unique_ptr<QOpenGLShaderProgram>& program = programs_[{nullptr, defines}];
  if (!program) program = Compile(defines, Glsl::kScreenVertex, Glsl::kFinish);
  program->bind();
  return *program;
}

}  // namespace Kivos::Engine::Gl
