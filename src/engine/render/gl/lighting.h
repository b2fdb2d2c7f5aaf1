#pragma once

#include <array>
#include <span>

#include <glm/mat4x4.hpp>

#include "engine/render/gl/programs.h"
#include "engine/render/picture.h"

namespace Kivos::Engine::Gl {

/// A picture's lamps in the form that the shaders read.
struct Lighting {
  explicit Lighting(std::span<const Lamp> lamps);

  glm::mat4 Ambient{0};
  /// The directional lights, one that casts shadows first, and then the rim lights.
  std::array<glm::vec3, kMaxLights> ToLight{};
  std::array<glm::vec3, kMaxLights> Radiance{};
  int Directional = 0;
  int Rim = 0;
  bool CastsShadows = false;  ///< Of the first light: only one can.
};

/// The view from a light that takes in everything that casts a shadow.
struct ShadowView {
  ShadowView(glm::vec3 toLight, std::span<const Drawable> drawables);

  glm::mat4 ViewProjection{1};
  float Width = 0;  ///< In metres; 0 when nothing casts a shadow.
};

}  // namespace Kivos::Engine::Gl
