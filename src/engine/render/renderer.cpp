/*
 * Keeps a mesh with its materials and copies their state into a `Drawable`. Materials count as
 * shared until `Materials` clones them, once; either setter makes them count as shared again.
 */
#include "engine/render/renderer.h"

#include <utility>

#include "engine/runtime/transform.h"

namespace Kivos::Engine {

void Renderer::SetSharedMaterials(MaterialList materials) {
  materials_ = std::move(materials);
  ownsMaterials_ = false;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (materials_.empty()) materials_.emplace_back();
  materials_.front() = std::move(material);
  // This holds for the whole list, so the next `Materials` call copies even those that were this
  // renderer's own.
  ownsMaterials_ = false;
}

const Renderer::MaterialList& Renderer::Materials() {
  if (!std::exchange(ownsMaterials_, true)) {
    for (std::shared_ptr<Material>& material : materials_) {
      if (material) material = std::make_shared<Material>(*material);
    }
  }
  return materials_;
}

Bounds Renderer::Bounds() const {
  return (mesh_ ? mesh_->Bounds : Engine::Bounds{}).Transformed(Transform().LocalToWorld());
}

std::optional<Drawable> Renderer::Describe() const {
  if (!mesh_ || mesh_->Vertices.empty()) return std::nullopt;
  Drawable drawable;
  drawable.Mesh = mesh_;
  drawable.Revision = mesh_->Revision;
  drawable.ToWorld = {Transform().LocalToWorld()};
  drawable.CastsShadows = castsShadows_;
  drawable.ReceivesShadows = receivesShadows_;
  for (const std::shared_ptr<Material>& material : materials_) {
    // Held by value, so a material changed later makes the next picture differ from this one. A
    // null keeps its slot, as indices must match the sub-meshes.
    drawable.Materials.push_back(material ? std::optional(*material) : std::nullopt);
  }
  return drawable;
}

}  // namespace Kivos::Engine
