#pragma once

#include <span>
#include <vector>

#include <glm/vec3.hpp>

namespace Kivos::Avatars {

/// The direction in which each vertex of a garment casts its ray.
class INormalLookUpMap {
 public:
  virtual ~INormalLookUpMap() = default;
  virtual glm::vec3 GetCastNormalFromVertIndex(std::size_t searchVertIndex) const = 0;
};

/// Casts into the body: against the normal of the nearest look-up vertex. Of equally near ones, the first counts.
class NormalLookUpMap final : public INormalLookUpMap {
 public:
  /// Throws `Error` unless there are look-up vertices, each with a normal.
  NormalLookUpMap(std::span<const glm::vec3> searchVertices, std::span<const glm::vec3> lookUpVertices,
                  std::span<const glm::vec3> lookUpNormals);

  glm::vec3 GetCastNormalFromVertIndex(std::size_t searchVertIndex) const override {
    return directions_[searchVertIndex];
  }

 private:
  std::vector<glm::vec3> directions_;
};

}  // namespace Kivos::Avatars
