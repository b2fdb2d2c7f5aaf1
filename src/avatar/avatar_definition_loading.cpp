/*
 * Loads whole avatar definitions in phases. LoadAvatarDefinition takes a turn in the change queue,
 * reports the status and handles failure, while Load does the work: LoadContent fetches
 * everything, Wear applies clothes, race, colours and skin, and the face follows once the
 * character is built. LoadClothes and the revert to the cloud definition build on the same
 * helpers. Load, LoadContent, Wear and DressIn rely on the turn their caller holds.
 */
#include <QElapsedTimer>
#include <algorithm>

#include "avatar/avatar_definition_manager.h"
#include "avatar/uma_kivo_actor.h"
#include "avatar/uma_map.h"
#include "content/asset_manager.h"
#include "core/renderer_status.h"
#include "engine/animation/animator.h"
#include "engine/character/character.h"
#include "engine/runtime/waits.h"
#include "platform/log.h"

// How the `AvatarDefinitionManager` loads whole definitions.

namespace Kivos::Avatars {

using Definition = Models::KivosAvatarDefinition;

/// All that a definition needs. It is loaded before the avatar is touched, so that missing content spoils nothing.
struct AvatarDefinitionManager::DefinitionContent {
  Models::BodyTypeContainerPtr BodyType;
  Outfit Clothes;
  Models::AssetContainerPtr Skin;  ///< Null to keep the one that is worn.
};

// Only the label, the clothes and the face are filled in; the colours stay at their member
// defaults.
Models::AvatarDefinitionPtr AvatarDefinitionManager::GetDefaultKivoForBodyType(const QString& bodyTypeLabel) const {
  return std::make_shared<Definition>(
      Definition{.BodyTypeLabel = bodyTypeLabel,
                 .Clothes = umaMap_.GetDefaultOutfitForBodyType(bodyTypeLabel),
                 .FaceBlendshapes = umaMap_.GetDefaultFaceElementsForRace(bodyTypeLabel)});
}

Task<> AvatarDefinitionManager::LoadAvatarDefinition(Models::AvatarDefinitionPtr definition,
                                                     bool hideAvatarWhileLoading, bool loadIdleAnimator) {
  // Held until the coroutine ends, so the comparison below sees the definition that the previous
  // change left behind.
  const auto turn = co_await changes_.Turn();
  Core::ReportStatus(Core::RendererStatus::BUSY_AVATAR_LOADING);
  const auto& active = umaMap_.ActiveAvatarDefinition;
  // Definitions are compared by value, and an equal one is reported as ready without a build.
  // After a failed load the shortcut is off: Wear makes the definition active before the build, so
  // a build error leaves it active although it never came out right.
  if (definition && active && *definition == *active && !lastLoadFailed_) {
    Core::ReportStatus(Core::RendererStatus::READY_AVATAR_LOADED);
    co_return;
  }

  // Started after the turn has come, so the time spent waiting in the queue is not counted.
  QElapsedTimer stopwatch;
  stopwatch.start();
  // Noted before Load can hide the avatar, so that a failure can put the visibility back.
  const bool wasVisible = umaMap_.Actor() != nullptr && Actor().Object().ActiveSelf();
  try {
    co_await Load(definition, hideAvatarWhileLoading, loadIdleAnimator);
  } catch (...) {
    lastLoadFailed_ = true;
    if (UmaKivoActor* actor = umaMap_.Actor()) {
      // An exception between the start and the stop of the block skips the release in Load, and
      // later builds would stay blocked without this one.
      actor->StopBlockingCharacterRebuild();
      if (hideAvatarWhileLoading) actor->Object().SetActive(wasVisible);
    }
    Core::ReportStatus(Core::RendererStatus::ERROR_AVATAR);
    throw;
  }
  lastLoadFailed_ = false;
  // Milliseconds become seconds, so 2500 is logged as 2.5s.
  const float seconds = static_cast<float>(stopwatch.elapsed()) * 0.001F;
  LogInfo("Avatar Definition Load Completed: " + QString::number(seconds, 'g', 7) + 's');
  Core::ReportStatus(Core::RendererStatus::READY_AVATAR_LOADED);
}

Task<> AvatarDefinitionManager::Load(Models::AvatarDefinitionPtr definition, bool hideAvatarWhileLoading,
                                     bool loadIdleAnimator) {
  if (!definition || !definition->Clothes) throw Error("An avatar definition needs its Clothes");
  // Taken now, as each face change replaces the active definition's array.
  const Models::FaceBlendshapeArray face = definition->FaceBlendshapes;
  if (hideAvatarWhileLoading) Actor().Object().SetActive(false);
  // A build that is already under way is allowed to finish before rebuilding is blocked.
  co_await WhenCharacterReady();

  // Dress asks for a build of its own inside Wear. The block holds that back, so clothes, race,
  // colours and skin all go into the one BuildCharacter call below.
  Actor().StartBlockingCharacterRebuild();
  const DefinitionContent content = co_await LoadContent(*definition);
  co_await Wear(definition, content);
  Actor().StopBlockingCharacterRebuild();
  Actor().BuildCharacter();
  if (auto* animator = loadIdleAnimator ? umaMap_.GetAnimatorForActiveAvatar() : nullptr) {
    animator->SetController(content.BodyType->IdleAnimator);
  }

  // The outcome of the build is known only when the character is ready again. A build error then
  // becomes a failure of the whole load, before the face is changed.
  co_await WhenCharacterReady();
  if (const auto& error = Actor().Avatar().BuildError()) throw Error(*error);
  LoadFaceBlendShapes(face);
  // The face changes get a frame to take effect before the avatar is shown.
  co_await NextFrame();
  Actor().Object().SetActive(true);
}

// The definition is a copy, so nothing that happens to the active definition during the waits can
// change what is loaded.
Task<AvatarDefinitionManager::DefinitionContent> AvatarDefinitionManager::LoadContent(Definition definition) {
  DefinitionContent content;
  content.BodyType = co_await LoadBodyType(definition.BodyTypeLabel);

  QString skinColor = definition.SkinColor;
  // Example: a definition for the female body without a skin colour, loaded over a male avatar
  // that wears a skin container, fetches the present colour again for the female body. If the race
  // stays the same, or no skin container is worn, the name stays empty and Skin stays null.
  if (skinColor.isEmpty() && Actor().GetContainerForSlot(kSkinColorSlot) &&
      Actor().ActiveRace() != content.BodyType->Race) {
    skinColor = Actor().CurrentSkinColor();  // The colour stays, but its container was made for the other body.
  }
  if (!skinColor.isEmpty())
    content.Skin = co_await assetManager_.LoadSkinColorContainer(skinColor, definition.BodyTypeLabel);

  content.Clothes = co_await LoadClothesAssetContainers(*definition.Clothes, definition.BodyTypeLabel);
  co_return content;
}

Task<> AvatarDefinitionManager::Wear(Models::AvatarDefinitionPtr definition, DefinitionContent content) {
  // The rules dress the active definition's body type.
  const auto previous = std::exchange(umaMap_.ActiveAvatarDefinition, definition);
  try {
    // Dress finishes by writing what is worn into the active definition, which is now the caller's
    // object, so clothes that the rules refused disappear from it.
    co_await Dress(content.Clothes, {});
  } catch (...) {
    // Race, colours and skin have not been touched yet, so the previous definition still describes
    // them.
    umaMap_.ActiveAvatarDefinition = previous;
    throw;
  }

  UmaKivoActor& actor = Actor();
  actor.SetRace(content.BodyType->Race);
  // Pairing names with member function pointers lets one loop apply them all. The container for
  // the skin is put on separately after the loop.
  const std::pair<QString, ColorSetter> colors[] = {{definition->EyeColor, &UmaKivoActor::SetEyeColor},
                                                    {definition->HairColor, &UmaKivoActor::SetHairColor},
                                                    {definition->FacialHairColor, &UmaKivoActor::SetFacialHairColor},
                                                    {definition->EyebrowColor, &UmaKivoActor::SetEyebrowColor},
                                                    {definition->SkinColor, &UmaKivoActor::SetSkinColor}};
  for (const auto& [name, setter] : colors) {
    if (!name.isEmpty()) (actor.*setter)(name);
  }
  if (content.Skin) UpdateSkinColorSlot(content.Skin);
}

// A null or empty list leaves the face alone. Otherwise the leading parts that are not mentioned
// are cleared first, and then the enabled choices are set.
void AvatarDefinitionManager::LoadFaceBlendShapes(const Models::FaceBlendshapeArray& choices) {
  if (!choices || choices->empty()) return;
  // A part that the definition does not mention was never chosen; it must not keep the last avatar's shape.
  using Choice = Models::KivosAvatarBlendShapeDefinition;
  for (const char* part : Head::kLeadingParts) {
    if (std::ranges::find(*choices, QString(part), &Choice::Category) == choices->end())
      Actor().ClearCurrentFaceElement(part);
  }
  for (const Choice& choice : *choices) {
    if (choice.IsEnabled) Actor().SetSlotFace(choice.Category, choice.AssetName);
  }
}

Task<Models::BodyTypeContainerPtr> AvatarDefinitionManager::LoadBodyType(QString bodyTypeLabel) {
  LogInfo("Body Type Load Started: " + bodyTypeLabel);
  const auto container = co_await assetManager_.LoadBodyTypeContainer(bodyTypeLabel);
  // Done here and not in Wear, so that loading both body types for the server goes through the UMA
  // loader as well.
  kivoToUmaLoader_.LoadBodyTypeContainer(*container);
  co_return container;
}

Task<> AvatarDefinitionManager::LoadAllBodyTypesForServer() {
  co_await LoadBodyType(kMaleRace);
  co_await LoadBodyType(kFemaleRace);
}

Task<Outfit> AvatarDefinitionManager::LoadClothesAssetContainers(QStringList clothingIds, QString bodyTypeLabel) {
  clothingIds.removeDuplicates();  // A rule that takes a wearable off would leave its repeat on.
  std::vector<Task<Models::AssetContainerPtr>> loads;
  // All loads are requested before the first one is awaited, so they can overlap. The results are
  // collected in the order of the ids: for A, B and C with a null container for B, the outfit is
  // A, C. A load that throws fails the whole list.
  for (const QString& id : clothingIds) loads.push_back(assetManager_.LoadAssetContainer(id, bodyTypeLabel));
  Outfit outfit;
  for (const auto& load : loads) {
    if (auto container = co_await load) outfit.push_back(std::move(container));
  }
  co_return outfit;
}

Task<> AvatarDefinitionManager::LoadClothes(Models::AvatarDefinitionPtr definition) {
  const auto turn = co_await changes_.Turn();
  if (!definition || !definition->Clothes) throw Error("An avatar definition needs its Clothes");
  // Set before dressing, because DressIn takes the body type label from the active definition.
  umaMap_.ActiveAvatarDefinition = definition;
  co_await DressIn(*definition->Clothes);
}

Task<> AvatarDefinitionManager::LoadClothes(QStringList clothes) {
  const auto turn = co_await changes_.Turn();
  co_await DressIn(clothes);
}

// Shared by LoadClothes and by the undo of a wardrobe change, both of which already hold a turn.
Task<> AvatarDefinitionManager::DressIn(QStringList clothes) {
  co_await Dress(co_await LoadClothesAssetContainers(clothes, ActiveDefinition().BodyTypeLabel), {});
}

void AvatarDefinitionManager::SaveAvatarCloudDefinition(const QString& definition) {
  if (!definition.isEmpty()) avatarCloudDefinition_ = definition;
}

void AvatarDefinitionManager::RevertOutfitToCloudState() {
  Forget(Revert());
}

Task<> AvatarDefinitionManager::Revert() {
  // Parsed before the delay, so a cloud definition that is saved during that second is not the one
  // loaded. A text that yields no definition ends the revert here.
  const auto definition = Definition::FromJson(avatarCloudDefinition_);
  if (!definition) co_return;
  co_await Delay(1s);
  // Asked before the load, because the definition then becomes the active one and face changes
  // replace its array.
  const bool plainFace = !definition->FaceBlendshapes || definition->FaceBlendshapes->empty();
  // Takes a turn of its own, which is why Revert does not hold one.
  co_await LoadAvatarDefinition(definition, true, true);
  // A definition without face elements keeps the face that is shown, and that is the one to be discarded.
  if (plainFace) {
    for (const char* part : Head::kLeadingParts) Actor().ClearCurrentFaceElement(part);
  }
}

}  // namespace Kivos::Avatars
