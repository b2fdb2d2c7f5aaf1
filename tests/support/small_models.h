#pragma once

#include "pack/output/engine_models.h"

namespace Kivos::Testing {

/// The least part there is: one skinned triangle, with a texture of one colour if one is given.
inline Pack::Part Triangle(const std::string& name, Pack::Surface surface = Pack::Surface::Fabric,
                           const QColor& texture = {}) {
  Pack::Part part{name,
                  surface,
                  {.Positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}},
                   .Normals = std::vector(3, glm::vec3(0, 0, 1)),
                   .Uvs = {{0, 1}, {1, 1}, {0, 0}},
                   .Colors = std::vector(3, glm::vec3(1, 0.3F, 0)),
                   .Joints = std::vector(3, glm::u8vec4(1, 2, 3, 0)),
                   .Weights = std::vector(3, glm::vec4(0.5F, 0.3F, 0.2F, 0)),
                   .Indices = {0, 1, 2}}};
  if (texture.isValid()) {
    part.Texture = QImage(4, 4, QImage::Format_RGBA8888);
    part.Texture.fill(texture);
  }
  return part;
}

}  // namespace Kivos::Testing
