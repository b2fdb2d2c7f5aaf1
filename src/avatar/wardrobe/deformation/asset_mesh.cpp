/*
 * Merges slot assets into one mesh, or wraps a ready one, and gives it a scene object that rays
 * can hit. A table notes which stretch of the vertices belongs to which asset, so a shape set as a
 * whole can be read back asset by asset. That holds only while new vertices keep the count and
 * order of the old ones.
 */
#include "avatar/wardrobe/deformation/asset_mesh.h"

#include "engine/physics/mesh_collider.h"
#include "engine/render/renderer.h"

namespace Kivos::Avatars {

AssetMesh::AssetMesh(const QString& name, const std::vector<Engine::SlotData>& meshSlots)
    : mesh_(std::make_shared<Engine::Mesh>()) {
  mesh_->Name = name;
  auto& triangles = mesh_->SubMeshes.emplace_back().Triangles;
  for (const Engine::SlotData& slot : meshSlots) {
    const Engine::Mesh& source = slot.Asset->MeshData;
    const std::size_t start = mesh_->Vertices.size();
    mesh_->Vertices.insert(mesh_->Vertices.end(), source.Vertices.begin(), source.Vertices.end());
    mesh_->Normals.insert(mesh_->Normals.end(), source.Normals.begin(), source.Normals.end());
    // A source with fewer normals than vertices is padded, so that normals and vertices keep the
    // same index. Without this, after a source of 4 vertices and no normals, the next one's
    // normals would start at 0 instead of 4.
    mesh_->Normals.resize(mesh_->Vertices.size());
    // Indices count from the start of their own source: if 100 vertices are already merged, index
    // 5 becomes 105.
    for (const std::uint32_t index : source.Triangles()) triangles.push_back(index + static_cast<std::uint32_t>(start));
    slotDataVertices_[slot.SlotName()] = {start, source.Vertices.size()};
  }
  BuildProxy(name);
}

AssetMesh::AssetMesh(const QString& name, std::shared_ptr<Engine::Mesh> mesh) : mesh_(std::move(mesh)) {
  slotDataVertices_[name] = {0, mesh_->Vertices.size()};
  BuildProxy(name);
}

AssetMesh::~AssetMesh() {
  // The pointer is null when the proxy has already been destroyed elsewhere, and then there is
  // nothing to remove.
  if (!proxy_) return;
  proxy_->SetActive(false);
  Destroy(*proxy_);
}

void AssetMesh::BuildProxy(const QString& name) {
  proxy_ = &Engine::GameObject::Create(name);
  proxy_->SetActive(false);
  auto& renderer = proxy_->AddComponent<Engine::MeshRenderer>();
  renderer.SetSharedMesh(mesh_);
  renderer.SetSharedMaterial(std::make_shared<Engine::Material>());
  // The collider bakes the mesh when a ray first needs it, which for most garments is never.
  meshCollider_ = &proxy_->AddComponent<Engine::MeshCollider>();
  meshCollider_->SetSharedMesh(mesh_);
}

void AssetMesh::SetActive(bool active) {
  proxy_->SetActive(active);
}

void AssetMesh::SetVertices(VertexArray vertices) {
  if (vertices != mesh_->Vertices) mesh_->SetVertices(std::move(vertices));  // A change costs another bake.
}

VertexArray AssetMesh::GetVertices(const QString& assetName) const {
  // An unknown name gives the range 0, 0 and so an empty array, not an error.
  const Range range = slotDataVertices_.value(assetName);
  const auto vertices = std::span(mesh_->Vertices).subspan(range.Start, range.Length);
  return {vertices.begin(), vertices.end()};
}

void AssetMesh::EnableCollider() {
  meshCollider_->SetEnabled(true);
}

void AssetMesh::DisableCollider() {
  meshCollider_->SetEnabled(false);
}

}  // namespace Kivos::Avatars
