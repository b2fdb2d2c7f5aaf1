#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/mesh.h"
#include "engine/runtime/component.h"

namespace Kivos::Engine {

class TriangleTree;

/// Lets rays meet a mesh, unskinned and at its object, on its object's layer, while it is active and enabled.
class MeshCollider : public Component {
 public:
  const std::shared_ptr<const Mesh>& SharedMesh() const { return mesh_; }
  void SetSharedMesh(std::shared_ptr<const Mesh> mesh);

  /// The mesh in the form in which rays search it, or null without a mesh. It is built when it is first asked for, and
  /// again after `Mesh::MarkChanged`. Throws `Error` for a mesh with an index out of range.
  const TriangleTree* Bake();

 private:
  std::shared_ptr<const Mesh> mesh_;
  std::shared_ptr<const TriangleTree> tree_;
  std::uint32_t bakedRevision_ = 0;
};

}  // namespace Kivos::Engine
