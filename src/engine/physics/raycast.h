#pragma once

#include <cstddef>
#include <limits>
#include <span>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/physics/mesh_collider.h"

namespace Kivos::Engine {

/// Every layer but 2, which is for what rays are to pass through.
inline constexpr int kDefaultRaycastLayers = ~(1 << 2);

/// A ray in world space.
struct RaycastCommand {
  glm::vec3 Origin{0};
  glm::vec3 Direction{0};                                   ///< Of any length; a ray without a direction meets nothing.
  float Distance = std::numeric_limits<float>::infinity();  ///< In metres.
  int LayerMask = kDefaultRaycastLayers;                    ///< Bit n admits layer n.
};

/// What a ray met first. For a ray that met nothing, everything is null or zero.
struct RaycastHit {
  MeshCollider* Collider = nullptr;
  glm::vec3 Point{0};
  glm::vec3 Normal{0};
  float Distance = 0;
};

/// Casts the rays at the scene's colliders on all cores, and waits for them. Only the front of a triangle stops a ray.
/// Call it on the main thread.
std::vector<RaycastHit> RaycastBatch(std::span<const RaycastCommand> commands, std::size_t minCommandsPerJob = 8);

}  // namespace Kivos::Engine
