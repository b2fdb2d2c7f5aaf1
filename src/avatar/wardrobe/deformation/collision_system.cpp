/*
 * Deforms all worn garments but one from scratch at each resolve, keeping them only so that their
 * slot assets can be restored later.
 */
#include "avatar/wardrobe/deformation/collision_system.h"

#include "avatar/wardrobe/deformation/deform_pass.h"

namespace Kivos::Avatars {
namespace {

/// Neither deformed nor collided with. The blank is part of the name.
constexpr char kExemptRecipe[] = " m_pants-0023-floralGreenTessaro_skin0000_recipe";

}  // namespace

void CollisionSystem::Resolve(Engine::CharacterData& data) {
  if (!Context().ResolveCollisions) return;
  if (const auto problem = body_.FollowActiveBodyType()) throw Error(*problem);
  // The slot assets still carry the last deformation. They must be restored before new garments
  // are made from them, or one deformation would build on another.
  Reset(data);
  for (const auto& recipe : body_.WornGarments()) {
    if (recipe->Name != kExemptRecipe) garments_.emplace_back(*recipe);
  }
  RunDeformOrders(body_, garments_, [this](DeformableGarment& target, const auto& others) {
    target.ApplyToSlotDataAssets(target.DeformAgainst(others, *body_.NormalLookUpMesh()));
  });
}

void CollisionSystem::Reset(Engine::CharacterData& /*data*/) {
  // Restoring goes through the garments, so it has to happen before the list is cleared.
  for (DeformableGarment& garment : garments_) garment.ResetDeformedVerticesForSlotDataAssets();
  garments_.clear();
}

}  // namespace Kivos::Avatars
