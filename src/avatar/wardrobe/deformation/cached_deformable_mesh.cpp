/*
 * Deforms a garment against others and keeps the results, so that the work is skipped when the
 * same garments return in the same shapes. Whether computed or remembered, the result ends up both
 * on the proxy and in the slot assets.
 */
#include "avatar/wardrobe/deformation/cached_deformable_mesh.h"

#include <algorithm>

#include "platform/log.h"

namespace Kivos::Avatars {

CachedDeformableMesh::CachedDeformableMesh(const std::shared_ptr<Engine::Recipe>& recipe,
                                           std::shared_ptr<const Engine::Mesh> lookUpMesh,
                                           std::size_t maxCachedCollisions)
    : DeformableGarment(*recipe),
      umaRecipe_(recipe),
      lookUpMesh_(std::move(lookUpMesh)),
      maxCachedCollisions_(maxCachedCollisions) {}

void CachedDeformableMesh::PerformRaycastDeformation(std::span<DeformableGarment* const> collideWithMeshes) {
  QStringList names;
  QStringList shapes;
  for (const DeformableGarment* other : collideWithMeshes) {
    names.append(other->RecipeName());
    shapes.append(other->Shape());
  }

  auto cached = std::ranges::find_if(cachedDeformations_, [&](const CachedDeformation& deformation) {
    // Both lists must agree in order too: a result against a shirt and then a coat does not serve
    // for the coat and then the shirt.
    return deformation.collideWithRecipes == names && deformation.collideWithShapes == shapes;
  });
  if (cached == cachedDeformations_.end()) {
    LogInfo("Performing Deformation for " + RecipeName());
    SlotVertices deformed = DeformAgainst(collideWithMeshes, *lookUpMesh_);
    cachedDeformations_.push_front({RecipeName(), names, shapes, std::move(deformed), ProxyVertices()});
    cached = cachedDeformations_.begin();
  } else {
    // A garment deformed later in the pass goes under this one as it now lies.
    ShowDeformed(cached->deformedProxyVertices, collideWithMeshes);
  }
  ApplyToSlotDataAssets(cached->assetSlotNameToDeformedVertices);
  // One call adds at most one result, so dropping one is enough: with a limit of 5, the sixth
  // pushes out the oldest. It comes last because `cached` is still read above.
  if (cachedDeformations_.size() > maxCachedCollisions_) cachedDeformations_.pop_back();
}

}  // namespace Kivos::Avatars
