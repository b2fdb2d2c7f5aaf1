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
  /// What the proxy shows: the recipe's name, and the shapes of the garments that it lies under, when it has been
  /// deformed since the last reset. Garments of equal shapes lie alike, so a deformation against them is too.
  const QString& Shape() const { return shape_; }
  const VertexArray& ProxyVertices() const { return umaDeformableMesh_.Vertices(); }

  /// Tucks the proxy under those of the other garments, which are listed from the innermost out, and gives its new
  /// vertices. The slot assets are not touched.
  SlotVertices DeformAgainst(std::span<DeformableGarment* const> others, const Engine::Mesh& lookUpMesh);
  /// Shows on the proxy what `DeformAgainst` gave for garments of these shapes, as `ProxyVertices`.
  void ShowDeformed(VertexArray proxyVertices, std::span<DeformableGarment* const> others);
  /// Puts the vertices into the shared slot assets.
  void ApplyToSlotDataAssets(const SlotVertices& vertices);
  /// Gives the slot assets and the proxy their own vertices back.
  void ResetDeformedVerticesForSlotDataAssets();

 private:
  void SetShapeUnder(std::span<DeformableGarment* const> others);

  QString recipeName_;
  QString wardrobeSlotName_;
  std::vector<Engine::SlotData> slotDatas_;
  AssetMesh assetMesh_;
  AssetDeformer umaDeformableMesh_;
  SlotVertices assetSlotToOriginalVertices_;  ///< Of the slot assets that now hold deformed ones.
  QString shape_;
};

}  // namespace Kivos::Avatars
