/*
 * Picks the look-up and skin meshes by the race name of the active actor, and lists the garments
 * to deform. The stored meshes are replaced only after the checks have passed, so a failure leaves
 * the earlier ones in place.
 */
#include "avatar/wardrobe/deformation/collision_body.h"

#include "avatar/uma_kivo_actor.h"
#include "avatar/uma_map.h"
#include "engine/character/character.h"

namespace Kivos::Avatars {

std::optional<QString> CollisionBody::FollowActiveBodyType() {
  const auto race = umaMap_.Actor() != nullptr ? umaMap_.Actor()->ActiveRace() : nullptr;
  const QString bodyName = race ? race->Name.toLower() : QString();
  const QString missing = "Could not find mesh for race: " + bodyName;
  if (!bodyName.contains(kMaleRace)) return missing;  // "female" contains it too.

  // "female" has to be tested for first, since "male" is found in both. A race named "HumanFemale"
  // thus leads to "female normal look up".
  const QString label = bodyName.contains(kFemaleRace) ? kFemaleRace : kMaleRace;
  auto lookUp = umaMap_.LoadMeshResource(label + " normal look up");
  auto skin = umaMap_.LoadMeshResource(label + " skin collision");
  if (!lookUp || lookUp->Vertices.empty() || !skin) return missing;
  // Every look-up vertex gives the direction of its normal, so without one each there is nothing to cast by.
  if (lookUp->Normals.size() != lookUp->Vertices.size()) {
    return QString("The mesh \"%1 normal look up\" has %2 normals for %3 vertices, so garments are not deformed")
        .arg(label)
        .arg(lookUp->Normals.size())
        .arg(lookUp->Vertices.size());
  }

  normalLookUpMesh_ = std::move(lookUp);
  // The collider is made anew only for a different mesh object, so repeated builds of one body
  // type keep the proxy and its baked mesh.
  if (!actorSkinCollider_ || &actorSkinCollider_->AssetMesh().ModelMesh() != skin.get()) {
    actorSkinCollider_ =
        std::make_unique<AssetCollider>(std::make_unique<AssetMesh>("skin collision", std::move(skin)));
  }
  return std::nullopt;
}

std::vector<std::shared_ptr<Engine::Recipe>> CollisionBody::WornGarments() const {
  // Needs an active actor, which a successful `FollowActiveBodyType` just before ensures. The list
  // is a copy, so leaving out the skin colour takes nothing off the character.
  auto recipes = umaMap_.Actor()->Avatar().WardrobeRecipes();
  std::erase_if(recipes, [](const auto& recipe) { return recipe->WardrobeSlot == kSkinColorSlot; });
  return recipes;
}

}  // namespace Kivos::Avatars
