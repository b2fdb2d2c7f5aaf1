#pragma once

#include <optional>

#include "engine/render/mesh.h"

struct RTCSceneTy;

namespace Kivos::Engine {

/// A copy of a mesh's triangles, arranged by Embree for rays to search. Any number of threads may cast at once.
class TriangleTree {
 public:
  struct Hit {
    float Reach;       ///< The hit lies at origin + Reach × direction.
    glm::vec3 Normal;  ///< Of the triangle, not of unit length.
  };

  /// Throws `Error` for an index out of range.
  explicit TriangleTree(const Mesh& mesh);
  ~TriangleTree();
  TriangleTree(const TriangleTree&) = delete;
  TriangleTree& operator=(const TriangleTree&) = delete;

  /// The nearest triangle within `reach` that faces the ray.
  std::optional<Hit> Cast(glm::vec3 origin, glm::vec3 direction, float reach) const;

 private:
  RTCSceneTy* scene_ = nullptr;
};

}  // namespace Kivos::Engine
