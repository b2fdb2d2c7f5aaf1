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
  QStringList key;
  for (const DeformableGarment* other : collideWithMeshes) key.append(other->RecipeName());

  auto cached = std::ranges::find(cachedDeformations_, key, &CachedDeformation::collideWithRecipes);
  if (cached == cachedDeformations_.end()) {
    LogInfo("Performing Deformation for " + RecipeName());
    cachedDeformations_.push_front({RecipeName(), key, DeformAgainst(collideWithMeshes, *lookUpMesh_)});
    cached = cachedDeformations_.begin();
  }
  ApplyToSlotDataAssets(cached->assetSlotNameToDeformedVertices);
  if (cachedDeformations_.size() > maxCachedCollisions_) cachedDeformations_.pop_back();
}

}  // namespace Kivos::Avatars
