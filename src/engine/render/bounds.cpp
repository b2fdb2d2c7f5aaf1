/*
 * Computes boxes around points and around transformed boxes.
 */
#include "engine/render/bounds.h"

#include <glm/common.hpp>

namespace Kivos::Engine {

Bounds Bounds::Around(std::span<const glm::vec3> points) {
  if (points.empty()) return {};
  Bounds box{points.front(), points.front()};
  for (const glm::vec3& point : points) {
    box.Min = glm::min(box.Min, point);
    box.Max = glm::max(box.Max, point);
  }
  return box;
}

Bounds Bounds::Transformed(const glm::mat4& matrix) const {
  const glm::vec3 center = matrix * glm::vec4(Center(), 1);
  glm::vec3 reach{0};
  // Absolute values stop rotated axes from cancelling out. Size (2, 4, 0) turned 90° about z gives
  // a reach of (2, 1, 0).
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(glm::vec3(matrix[axis])) * Size()[axis] / 2.0F;
  return {center - reach, center + reach};
}

}  // namespace Kivos::Engine
