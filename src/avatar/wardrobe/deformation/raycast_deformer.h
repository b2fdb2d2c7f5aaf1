#pragma once

#include <vector>

#include "avatar/wardrobe/deformation/asset_deformer.h"
#include "avatar/wardrobe/deformation/neighbor_map.h"
#include "avatar/wardrobe/deformation/normal_look_up_map.h"

namespace Kivos::Avatars {

/// Deforms one garment against whatever is active in the scene.
class IDeformer {
 public:
  virtual ~IDeformer() = default;

  virtual void Deform() = 0;
  /// Removes the garment's proxy object; the deformer is of no use afterwards.
  virtual void Destroy() = 0;
  virtual void SetActive(bool active) = 0;
  virtual VertexArray GetVertices(const QString& assetName) const = 0;
};

/// Casts a ray from just outside each vertex towards the body. A vertex whose ray meets another garment before the
/// skin is put just under that garment, and then smoothed with its neighbours.
class RaycastDeformer final : public IDeformer {
 public:
  static constexpr int kSmoothIterations = 1;
  /// How far under the other garment a vertex is put, in metres.
  static constexpr float kCollisionOffset = 0.01F;

  /// Both must outlive it.
  RaycastDeformer(IAssetDeformer& assetDeformer, const INormalLookUpMap& normalLookUpMap);

  void Deform() override;
  void Destroy() override { Engine::Destroy(assetDeformer_.AssetMesh().ModelTransform().Object()); }
  void SetActive(bool active) override { assetDeformer_.AssetMesh().SetActive(active); }
  VertexArray GetVertices(const QString& assetName) const override {
    return assetDeformer_.AssetMesh().GetVertices(assetName);
  }

 private:
  /// Gives the indices of the vertices that it moved, in ascending order.
  std::vector<std::size_t> TuckIn(VertexArray& vertices) const;
  void Smooth(VertexArray& vertices, const std::vector<std::size_t>& modified) const;

  IAssetDeformer& assetDeformer_;
  const INormalLookUpMap& normalLookUpMap_;
  NeighborMap neighborMap_;
};

}  // namespace Kivos::Avatars
