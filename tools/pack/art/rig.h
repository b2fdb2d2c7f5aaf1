#pragma once

#include "pack/art/kit/mesh.h"
#include "pack/art/model.h"

namespace Kivos::Pack {

struct Figure;

/// How a piece follows the skeleton. Weights are a smooth function of place, and cloth takes those of the skin under
/// it, so that skin and every layer of cloth over it move alike.
enum class Rig {
  Skin,
  Cloth,  ///< As the skin under it moves, but a collar does not turn with the head.
  Skirt,  ///< Hangs from the hips and is carried by both thighs.
  Trunk,  ///< Bends with the spine alone: bags and hoods.
  Head,
  Hair,  ///< With the head, but what falls on the shoulders stays there.
  Eyeball,
  Eyelid,  ///< Closes with the eye, yet keeps its thickness.
};

/// The four bones, at most, that move a vertex.
struct Binding {
  glm::u8vec4 Joints{0};
  glm::vec4 Weights{0};
};

/// `body` is the one that cloth was fitted to, if any.
Binding Bind(const Vertex& vertex, Rig rig, const Figure* body = nullptr);

}  // namespace Kivos::Pack
