#include "avatar/wardrobe/deformation/deformable_garment.h"

#include <QScopeGuard>
#include <utility>

#include "avatar/wardrobe/deformation/raycast_deformer.h"

namespace Kivos::Avatars {

DeformableGarment::DeformableGarment(const Engine::Recipe& recipe)
    : recipeName_(recipe.Name),
      wardrobeSlotName_(recipe.WardrobeSlot),
      slotDatas_(Engine::Unpack(recipe)),
      assetMesh_(recipe.Name, slotDatas_),
      umaDeformableMesh_(assetMesh_) {}

SlotVertices DeformableGarment::DeformAgainst(std::span<DeformableGarment* const> others,
                                              const Engine::Mesh& lookUpMesh) {
  const auto setAllActive = [&](bool active) {
    SetActive(active);
    for (DeformableGarment* other : others) other->SetActive(active);
  };
  setAllActive(true);
  const auto hide = qScopeGuard([&] { setAllActive(false); });

  const NormalLookUpMap directions(umaDeformableMesh_.Vertices(), lookUpMesh.Vertices, lookUpMesh.Normals);
  RaycastDeformer deformer(umaDeformableMesh_, directions);
  deformer.Deform();
  SlotVertices result;
  for (const Engine::SlotData& slot : slotDatas_) result[slot.SlotName()] = deformer.GetVertices(slot.SlotName());
  return result;
}

void DeformableGarment::ApplyToSlotDataAssets(const SlotVertices& vertices) {
  for (const Engine::SlotData& slot : slotDatas_) {
    VertexArray previous = std::exchange(slot.Asset->MeshData.Vertices, vertices.value(slot.SlotName()));
    if (!assetSlotToOriginalVertices_.contains(slot.SlotName()))
      assetSlotToOriginalVertices_[slot.SlotName()] = std::move(previous);
  }
}

void DeformableGarment::ResetDeformedVerticesForSlotDataAssets() {
  if (assetSlotToOriginalVertices_.isEmpty()) return;
  for (const Engine::SlotData& slot : slotDatas_) {
    if (assetSlotToOriginalVertices_.contains(slot.SlotName())) {
      slot.Asset->MeshData.Vertices = assetSlotToOriginalVertices_.take(slot.SlotName());
    }
  }
  umaDeformableMesh_.Reset();
}

}  // namespace Kivos::Avatars
