/*
 * Keeps the search tree of a collider's mesh between casts and drops it when the mesh is replaced
 * or its revision no longer matches.
 */
#include "engine/physics/mesh_collider.h"

#include <utility>

#include "engine/physics/triangle_tree.h"

namespace Kivos::Engine {

void MeshCollider::SetSharedMesh(std::shared_ptr<const Mesh> mesh) {
  mesh_ = std::move(mesh);
  tree_.reset();
}

const TriangleTree* MeshCollider::Bake() {
  if (mesh_ && (!tree_ || bakedRevision_ != mesh_->Revision)) {
    tree_ = std::make_shared<TriangleTree>(*mesh_);
    bakedRevision_ = mesh_->Revision;
  }
  return tree_.get();
}

}  // namespace Kivos::Engine
