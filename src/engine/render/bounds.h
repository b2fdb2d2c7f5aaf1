#pragma once

#include <span>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace Kivos::Engine {

/// An axis-aligned box.
struct Bounds {
  glm::vec3 Min{0}, Max{0};

  /// The smallest box around the points; an empty box at the origin when there are none.
  static Bounds Around(std::span<const glm::vec3> points);

  glm::vec3 Center() const { return (Min + Max) / 2.0F; }
  glm::vec3 Size() const { return Max - Min; }
  /// The box around this one's transformed corners.
  Bounds Transformed(const glm::mat4& matrix) const;
};

}  // namespace Kivos::Engine
