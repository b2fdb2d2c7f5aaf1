/*
 * Keeps one remembering garment for each worn recipe from build to build and runs the deform
 * orders over them. The body's meshes are brought up to date first, then the list of garments, and
 * only then is anything deformed.
 */
#include "avatar/wardrobe/deformation/caching_collision_system.h"

#include "avatar/wardrobe/deformation/deform_pass.h"
#include "platform/log.h"

namespace Kivos::Avatars {

void CachingCollisionSystem::Resolve(Engine::CharacterData& /*data*/) {
  if (!Context().ResolveCollisions) return;
  const auto previousLookUp = body_.NormalLookUpMesh();
  if (const auto problem = body_.FollowActiveBodyType()) {
    LogError(*problem);
    return;
  }
  // Each garment holds the look-up mesh it was made with, and its remembered results were cast by
  // it, so another mesh makes them all void. The list is filled again just below.
  if (body_.NormalLookUpMesh() != previousLookUp) cachingDeformableMeshes_.clear();
  FollowWornGarments();
  RunDeformOrders(body_, cachingDeformableMeshes_,
                  [](CachedDeformableMesh& target, const auto& others) { target.PerformRaycastDeformation(others); });
}

void CachingCollisionSystem::FollowWornGarments() {
  const auto worn = body_.WornGarments();
  // By object, not by name: a garment that was loaded again has new slot assets.
  cachingDeformableMeshes_.remove_if(
      [&](const auto& mesh) { return std::ranges::find(worn, mesh.UmaRecipe()) == worn.end(); });
  for (const auto& recipe : worn) {
    if (std::ranges::find(cachingDeformableMeshes_, recipe, &CachedDeformableMesh::UmaRecipe) ==
        cachingDeformableMeshes_.end()) {
      cachingDeformableMeshes_.emplace_back(recipe, body_.NormalLookUpMesh(), kMaxNumberCachedCollisionsPerAsset);
    }
  }
}

void CachingCollisionSystem::Reset(Engine::CharacterData& /*data*/) {
  // Only the slot assets are restored. The garments and their results stay for the next `Resolve`.
  for (CachedDeformableMesh& mesh : cachingDeformableMeshes_) mesh.ResetDeformedVerticesForSlotDataAssets();
}

}  // namespace Kivos::Avatars
