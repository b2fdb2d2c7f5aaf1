#pragma once

#include <vector>

#include "engine/render/material.h"

namespace Kivos::Engine {

/// A value that a shader reads from its material. The default's type is the uniform's.
struct ShaderProperty {
  QString Name;
  Material::Value Default;
};

/// A shader that materials can name. All of them are built in: content never carries shader source.
struct Shader {
  QString Name;
  const char* Source;  ///< GLSL that defines `vec4 Paint()`: linear light with straight alpha.
  std::vector<ShaderProperty> Properties;
  /// Whether a pixel's colour follows from the texels sampled there alone, and not from where it lies.
  bool Pointwise = false;
};

/// The shader of that name, or `ShaderNames::Lit` when there is none.
const Shader& FindShader(const QString& name);

}  // namespace Kivos::Engine
