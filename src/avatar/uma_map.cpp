/*
 * Holds the default clothes and face parts of both body types, filled in by the constructor, and
 * answers questions about the active avatar through the actor that was registered last. That actor
 * is not owned and can go at any time, so the queries look for it afresh on each call and give
 * false or null when it is gone.
 */
#include "avatar/uma_map.h"

#include <algorithm>

#include "avatar/uma_kivo_actor.h"
#include "engine/animation/animator.h"
#include "engine/character/character.h"
#include "platform/log.h"
#include "platform/settings.h"

namespace Kivos::Avatars {

UmaMap::UmaMap() {
  bodyTypeToDefaultOutfitMap_[kMaleRace] = Models::MakeClothes(
      {"underwearBottom-0001-boxers_skin0000", "eyebrows-0006-sassy_skin0000", "hair-0056-tikTok_skin0000"});
  bodyTypeToDefaultOutfitMap_[kFemaleRace] =
      Models::MakeClothes({"underwearBottom-0002-panties_skin0000", "underwearTop-0003-bra_skin0000",
                           "eyebrows-0006-sassy_skin0000", "hair-0001-bob_skin0000"});
  const QString materialName = Platform::Settings::Text("DefaultWardrobeMaterial", "DefaultWardrobeMaterial");
  defaultWardrobeUmaMaterial_ = {materialName,
                                 std::make_shared<Engine::Material>(Engine::ShaderNames::Lit, materialName), true};
  CreateDefaultsForFace();
}

void UmaMap::CreateDefaultsForFace() {
  // One set of ears and lips is entered under both labels, so the two body types start with the
  // same face parts.
  const auto elements = Models::MakeFaceBlendshapes({{"ears", "smallBulky", true}, {"lips", "e", true}});
  raceToDefaultFaceElements_ = {{kMaleRace, elements}, {kFemaleRace, elements}};
}

UmaKivoActor* UmaMap::Actor() const {
  // A cast of null gives null, so an actor that was never set and one that has been destroyed look
  // the same to callers.
  return dynamic_cast<UmaKivoActor*>(actor_.data());
}

void UmaMap::SetActiveKivo(UmaKivoActor& actor) {
  actor_ = &actor;
  LogInfo("Active Kivo: " + actor.Object().Name());
}

Engine::Animator* UmaMap::GetAnimatorForActiveAvatar() const {
  if (Actor() == nullptr) {
    LogError("Missing Actor");
    return nullptr;
  }
  auto* animator = Actor()->Object().GetComponent<Engine::Animator>();
  if (animator == nullptr) LogError("Missing Animator from Current Actor");
  return animator;
}

bool UmaMap::IsActiveAvatarWearingRecipe(const QString& recipeName) const {
  // The test for an actor has to come first, because the right side dereferences it. Names are
  // compared whole, as recipe names: "m_hair-0001-bob_skin0000_recipe" can match, the asset name
  // "hair-0001-bob_skin0000" does not.
  return Actor() != nullptr && std::ranges::any_of(Actor()->Avatar().WardrobeRecipes(),
                                                   [&](const auto& recipe) { return recipe->Name == recipeName; });
}

bool UmaMap::IsActiveAvatarUsingFaceElement(const Models::IndexAsset& asset) const {
  return Actor() != nullptr && Actor()->AvatarHead().IsHeadUsingFaceElementAsset(asset);
}

Models::ClothesArray UmaMap::GetDefaultOutfitForBodyType(const QString& bodyTypeLabel) const {
  // A lookup of an unknown label gives null and adds no entry. The match is exact, so "Male" ends
  // in the error below although "male" has an outfit.
  auto outfit = bodyTypeToDefaultOutfitMap_.value(bodyTypeLabel);
  if (!outfit) throw Error("There is no default outfit for the body type \"" + bodyTypeLabel + '"');
  return outfit;
}

Models::FaceBlendshapeArray UmaMap::GetDefaultFaceElementsForRace(const QString& race) const {
  return raceToDefaultFaceElements_.value(race);
}

}  // namespace Kivos::Avatars
