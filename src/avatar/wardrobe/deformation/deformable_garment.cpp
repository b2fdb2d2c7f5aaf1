#include "avatar/wardrobe/deformation/deformable_garment.h"

#include <QScopeGuard>
#include <ranges>
#include <utility>

#include "avatar/wardrobe/deformation/raycast_deformer.h"

namespace Kivos::Avatars {

DeformableGarment::DeformableGarment(const Engine::Recipe& recipe)
    : recipeName_(recipe.Name),
      wardrobeSlotName_(recipe.WardrobeSlot),
      slotDatas_(Engine::Unpack(recipe)),
      assetMesh_(recipe.Name, slotDatas_),
      umaDeformableMesh_(assetMesh_),
      shape_(recipeName_) {}

SlotVertices DeformableGarment::DeformAgainst(std::span<DeformableGarment* const> others,
                                              const Engine::Mesh& lookUpMesh) {
  SetActive(true);
  const auto hide = qScopeGuard([&] { SetActive(false); });
  const NormalLookUpMap directions(umaDeformableMesh_.Vertices(), lookUpMesh.Vertices, lookUpMesh.Normals);
  RaycastDeformer deformer(umaDeformableMesh_, directions);

  // A ray that starts beyond the outermost garment meets it first, and would leave this one a centimetre under that,
  // as deep as the garment between them. So it goes under one at a time, from the outermost in. Those listed first
  // lie under those listed later, so once it is under the first it is under them all.
  for (DeformableGarment* other : std::views::reverse(others)) {
    other->SetActive(true);
    const auto hideOther = qScopeGuard([other] { other->SetActive(false); });
    deformer.Deform();
  }
  SetShapeUnder(others);
  SlotVertices result;
  for (const Engine::SlotData& slot : slotDatas_) result[slot.SlotName()] = deformer.GetVertices(slot.SlotName());
  return result;
}

void DeformableGarment::ShowDeformed(VertexArray proxyVertices, std::span<DeformableGarment* const> others) {
  umaDeformableMesh_.SetVertices(std::move(proxyVertices));
  SetShapeUnder(others);
}

void DeformableGarment::SetShapeUnder(std::span<DeformableGarment* const> others) {
  QStringList shapes;
  for (const DeformableGarment* other : others) shapes.append(other->Shape());
  shape_ = recipeName_ + " under [" + shapes.join(", ") + "]";
}

void DeformableGarment::ApplyToSlotDataAssets(const SlotVertices& vertices) {
  for (const Engine::SlotData& slot : slotDatas_) {
    VertexArray previous = std::exchange(slot.Asset->MeshData.Vertices, vertices.value(slot.SlotName()));
    if (!assetSlotToOriginalVertices_.contains(slot.SlotName()))
      assetSlotToOriginalVertices_[slot.SlotName()] = std::move(previous);
  }
}

void DeformableGarment::ResetDeformedVerticesForSlotDataAssets() {
  for (const Engine::SlotData& slot : slotDatas_) {
    if (assetSlotToOriginalVertices_.contains(slot.SlotName())) {
      slot.Asset->MeshData.Vertices = assetSlotToOriginalVertices_.take(slot.SlotName());
    }
  }
  if (shape_ != recipeName_) {
    umaDeformableMesh_.Reset();
    shape_ = recipeName_;
  }
}

}  // namespace Kivos::Avatars
