#pragma once

#include <memory>

#include "avatar/wardrobe/deformation/asset_mesh.h"

namespace Kivos::Avatars {

/// The physics layer of the body.
inline constexpr int kSkinLayer = 11;

/// A mesh that only stops rays.
class IAssetCollider {
 public:
  virtual ~IAssetCollider() = default;

  virtual IAssetMesh& AssetMesh() const = 0;
  virtual void SetActive(bool active) = 0;
};

/// Owns a mesh and puts it on the body's layer.
class AssetCollider final : public IAssetCollider {
 public:
  explicit AssetCollider(std::unique_ptr<IAssetMesh> mesh) : mesh_(std::move(mesh)) {
    mesh_->ModelTransform().Object().SetLayer(kSkinLayer);
  }

  IAssetMesh& AssetMesh() const override { return *mesh_; }
  void SetActive(bool active) override { mesh_->SetActive(active); }

 private:
  std::unique_ptr<IAssetMesh> mesh_;
};

}  // namespace Kivos::Avatars
