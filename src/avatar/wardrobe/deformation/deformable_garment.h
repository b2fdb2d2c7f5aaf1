#pragma once

#include <QHash>
#include <span>
#include <vector>

#include "avatar/wardrobe/deformation/asset_deformer.h"

namespace Kivos::Avatars {

/// Vertex arrays by the name of their slot asset.
using SlotVertices = QHash<QString, VertexArray>;

/// One worn recipe as deformation sees it: its mesh slots, and their proxy in the scene.
class DeformableGarment {
 public:
  /// The recipe's pieces must be in the `PieceIndex`.
  explicit DeformableGarment(const Engine::Recipe& recipe);

  const QString& RecipeName() const { return recipeName_; }
  const QString& WardrobeSlotName() const { return wardrobeSlotName_; }
  void SetActive(bool active) { assetMesh_.SetActive(active); }

  /// Tucks the proxy under those of the other garments, and gives its new vertices. The slot assets are not touched.
  SlotVertices DeformAgainst(std::span<DeformableGarment* const> others, const Engine::Mesh& lookUpMesh);
  /// Puts the vertices into the shared slot assets.
  void ApplyToSlotDataAssets(const SlotVertices& vertices);
  /// Gives the slot assets and the proxy their own vertices back.
  void ResetDeformedVerticesForSlotDataAssets();

 private:
  QString recipeName_;
  QString wardrobeSlotName_;
  std::vector<Engine::SlotData> slotDatas_;
  AssetMesh assetMesh_;
  AssetDeformer umaDeformableMesh_;
  SlotVertices assetSlotToOriginalVertices_;  ///< Of the slot assets that now hold deformed ones.
};

}  // namespace Kivos::Avatars
