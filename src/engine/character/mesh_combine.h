#pragma once

#include <span>
#include <vector>

#include "engine/render/mesh.h"

namespace Kivos::Engine {

/// One source of a combined mesh. It borrows what it points to.
struct CombineInstance {
  const Mesh* MeshData = nullptr;
  /// For each sub-mesh of `MeshData`, the sub-mesh of the result that it joins, or -1 to leave it out.
  std::vector<int> TargetSubMeshIndices;
  /// The triangles to leave out of each sub-mesh that is taken, or null.
  const std::vector<bool>* TriangleMask = nullptr;
};

/// What becomes of the sources' blend shapes.
struct BlendShapeSettings {
  bool IgnoreBlendShapes = false;
};

/// One skinned mesh from many.
///
/// The result has every vertex of every instance, hidden or not, in the instances' order. Bones of the same name and
/// bind pose become one bone, and blend shapes of the same name one shape. A source without a skin follows the bone
/// with the empty name. Throws `Error` when there are more than `kMaxBones` bones.
Mesh CombineMeshes(std::span<const CombineInstance> instances, BlendShapeSettings settings = {});

/// The instance's mesh by itself, with its mask applied.
inline Mesh ShallowInstanceMesh(const CombineInstance& instance) {
  return CombineMeshes({&instance, 1});
}

}  // namespace Kivos::Engine
