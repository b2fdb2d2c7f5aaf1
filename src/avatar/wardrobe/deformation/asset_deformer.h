#pragma once

#include <span>

#include "avatar/wardrobe/deformation/asset_mesh.h"

namespace Kivos::Avatars {

/// The physics layer of garments.
inline constexpr int kGarmentLayer = 12;

/// A garment whose vertices can be replaced and restored.
class IAssetDeformer {
 public:
  virtual ~IAssetDeformer() = default;

  virtual IAssetMesh& AssetMesh() const = 0;
  virtual const VertexArray& Vertices() const = 0;
  virtual std::span<const std::uint32_t> Triangles() const = 0;
  /// Back to the vertices that the mesh had at first.
  virtual void Reset() = 0;
  virtual void SetVertices(VertexArray vertices) = 0;
};

/// Deforms a mesh, which must outlive it, and puts that on the garments' layer.
class AssetDeformer final : public IAssetDeformer {
 public:
  explicit AssetDeformer(IAssetMesh& mesh)
      : mesh_(mesh), triangles_(mesh.ModelMesh().Triangles()), originalVertices_(mesh.ModelMesh().Vertices) {
    mesh.ModelTransform().Object().SetLayer(kGarmentLayer);
  }

  IAssetMesh& AssetMesh() const override { return mesh_; }
  const VertexArray& Vertices() const override { return mesh_.ModelMesh().Vertices; }
  std::span<const std::uint32_t> Triangles() const override { return triangles_; }
  void Reset() override { SetVertices(originalVertices_); }
  void SetVertices(VertexArray vertices) override { mesh_.SetVertices(std::move(vertices)); }

 private:
  IAssetMesh& mesh_;
  std::vector<std::uint32_t> triangles_;
  VertexArray originalVertices_;
};

}  // namespace Kivos::Avatars
