/*
 * Carries out the single changes to the avatar: wearables, colours, skin, undo and visibility. A
 * change takes a turn in changes_ and then calls helpers that run within it; wardrobe changes end
 * in Dress, which resolves conflicts, swaps slots, asks for a build and updates the active
 * definition. Wearables taken off or refused gather in assetsToUnload_ until a completed build
 * lets ProcessUnloadQueue release them. The actor's KivoState serves as the undo record: changes
 * write it and UndoLastChange reads it, one step deep.
 */
#include "avatar/avatar_definition_manager.h"

#include <QElapsedTimer>
#include <utility>

#include "avatar/uma_kivo_actor.h"
#include "avatar/uma_map.h"
#include "avatar/wardrobe/outfit_queries.h"
#include "avatar/wardrobe/wardrobe_conflict_resolver.h"
#include "content/asset_manager.h"
#include "core/app_context.h"
#include "core/event_bus.h"
#include "core/event_types.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/waits.h"
#include "platform/log.h"
#include "platform/settings.h"

// The single changes. Loading whole definitions is in avatar_definition_loading.cpp.

namespace Kivos::Avatars {
namespace {

using Kind = Models::Subcategory::Type;

// Tells the listeners which button is selected now; an empty name stands for none.
void ShowSelected(const QString& name) {
  Context().EventBus().Fire(EventTypes::AtelixSelectedButtonChange, name);
}

}  // namespace

AvatarDefinitionManager::AvatarDefinitionManager(Content::AssetManager& assetManager, UmaMap& umaMap)
    : assetManager_(assetManager), umaMap_(umaMap), kivoToUmaLoader_(umaMap) {
  auto& bus = Context().EventBus();
  bus.Subscribe(EventTypes::SyncAvatarCloudDefinition, this, &AvatarDefinitionManager::SaveAvatarCloudDefinition);
  bus.Subscribe(EventTypes::AtelixReturnHomeWithoutSaving, this, &AvatarDefinitionManager::RevertOutfitToCloudState);
  // The handler cannot wait, so the unloading runs on as a forgotten task. Without this
  // subscription assetsToUnload_ would only grow.
  bus.Subscribe(EventTypes::CharacterBuildComplete, this, [this] { Forget(ProcessUnloadQueue()); });
}

UmaKivoActor& AvatarDefinitionManager::Actor() const {
  UmaKivoActor* actor = umaMap_.Actor();
  if (actor == nullptr) throw Error("Missing Actor");
  return *actor;
}

Models::KivosAvatarDefinition& AvatarDefinitionManager::ActiveDefinition() const {
  if (!umaMap_.ActiveAvatarDefinition) throw Error("No avatar definition has been loaded");
  return *umaMap_.ActiveAvatarDefinition;
}

// Actor() is asked again on each round, so an actor that is replaced during the wait is picked up,
// and one that disappears ends the wait with an error.
Task<> AvatarDefinitionManager::WhenCharacterReady() {
  while (!Actor().IsCharacterReady()) co_await NextFrame();
}

Task<Models::KivosAvatarDefinition> AvatarDefinitionManager::SettledDefinition() {
  // The turn is wanted only for its place in the queue: when it comes, the changes asked for
  // earlier are finished.
  const auto turn = co_await changes_.Turn();
  co_return ActiveDefinition();
}

bool AvatarDefinitionManager::IsIdle() const {
  // Without an actor there is nothing to build, so the queue alone decides.
  return changes_.IsIdle() && (umaMap_.Actor() == nullptr || Actor().IsCharacterReady());
}

QStringList AvatarDefinitionManager::GetCurrentKivoClothing() const {
  return Actor().GetCurrentWardrobeAssets();
}

Outfit AvatarDefinitionManager::GetCurrentKivoClothingContainers() const {
  return Actor().GetCurrentWardrobeContainers();
}

Task<> AvatarDefinitionManager::AddClothingAsset(QString clothingId) {
  const auto turn = co_await changes_.Turn();
  // Add logs its own failures; this handler covers the load and a missing active definition, which
  // come before Add is entered.
  try {
    co_await Add(co_await assetManager_.LoadAssetContainer(clothingId, ActiveDefinition().BodyTypeLabel));
  } catch (...) {
    LogUnhandled(std::current_exception());
  }
}

Task<> AvatarDefinitionManager::AddClothingAsset(Models::AssetContainerPtr assetToAssign) {
  const auto turn = co_await changes_.Turn();
  co_await Add(assetToAssign);
}

Task<> AvatarDefinitionManager::RemoveClothingAsset(QString clothingId) {
  const auto turn = co_await changes_.Turn();
  // The container that is actually worn is preferred. Only when the id is not worn is the asset
  // manager asked for a loaded one, and a null result makes Remove do nothing.
  const auto worn = FirstWithId(GetCurrentKivoClothingContainers(), clothingId);
  co_await Remove(worn ? worn : assetManager_.LoadedContainerFromAssetId(clothingId, ActiveDefinition().BodyTypeLabel));
}

Task<> AvatarDefinitionManager::RemoveClothingAsset(Models::AssetContainerPtr assetToRemove) {
  const auto turn = co_await changes_.Turn();
  co_await Remove(assetToRemove);
}

Task<> AvatarDefinitionManager::SetWardrobe(Outfit currentOutfit, WardrobeAdjustment adjustment) {
  const auto turn = co_await changes_.Turn();
  co_await Dress(currentOutfit, adjustment);
}

Task<> AvatarDefinitionManager::Add(Models::AssetContainerPtr container) {
  if (!container) co_return;
  try {
    co_await Dress(GetCurrentKivoClothingContainers(), WardrobeAdjustment({container}, {}));
    // Reached only when Dress has succeeded, so a failed change is not recorded as the current
    // asset.
    SaveStateCurrentAssetContainer(container);
  } catch (...) {
    LogUnhandled(std::current_exception());
  }
}

Task<> AvatarDefinitionManager::Remove(Models::AssetContainerPtr container) {
  if (!container) co_return;
  try {
    // Taken before dressing, because the test below asks whether the container was worn at that
    // time. Removing something that was not worn leaves these undo fields alone.
    const Outfit outfit = GetCurrentKivoClothingContainers();
    co_await Dress(outfit, WardrobeAdjustment({}, {container}));
    if (Holds(outfit, container)) {
      // Only putting something on marks the undo record, and here nothing may have been.
      KivoState& state = Actor().CurrentKivoState();
      // The outfit to go back to was already stored by Dress. These fields tell UndoLastChange
      // that a wearable is concerned and, through LastAssetName, which one to show as selected
      // again.
      state.CurrentSubcategory = Kind::WardrobeAsset;
      state.SubcategoryName = container->Slot();
      state.AssetName.clear();
      state.LastAssetName = container->assetId;
    }
  } catch (...) {
    LogUnhandled(std::current_exception());
  }
}

// The core of each wardrobe change; the caller must hold a turn. Example: shirt A is worn and
// shirt B is added to the same slot. If the rules keep B, A is stored for undo, SwapSlots takes A
// off, queues it for unloading and puts B on, and the loop over the offered wearables skips A
// because it is queued already.
Task<> AvatarDefinitionManager::Dress(Outfit outfit, WardrobeAdjustment adjustment) {
  // A build that is still to come needs the enforcements that this resolution would replace.
  co_await WhenCharacterReady();

  QElapsedTimer stopwatch;
  stopwatch.start();
  const Outfit resolved = co_await Context().WardrobeConflictResolver().ResolveConflicts(outfit, adjustment);
  if (Platform::Settings::Development()) LogInfo(QString("Conflict Resolver took %1ms").arg(stopwatch.elapsed()));

  // Has to come before SwapSlots, since it records what is still worn as the outfit an undo
  // returns to.
  SaveStateCurrentKivoClothing();
  SwapSlots(resolved);
  // What the rules refused was loaded for nothing, and no later change would ever take it off.
  outfit.insert(outfit.end(), adjustment.Added().begin(), adjustment.Added().end());
  for (const auto& offered : outfit) {
    if (!Holds(resolved, offered) && !Holds(assetsToUnload_, offered)) assetsToUnload_.push_back(offered);
  }
  LoggingErrors([this] { Actor().BuildCharacter(); });
  // Reads the wearables back from the actor instead of using the resolved outfit, so the
  // definition lists what the slots really hold.
  UpdateAvatarDefinition();
}

void AvatarDefinitionManager::SwapSlots(const Outfit& resolved) {
  UmaKivoActor& actor = Actor();
  // Runs from 0 up to and including mask, so a slot with a value above mask would be neither
  // filled nor emptied here.
  for (int value = 0; value <= static_cast<int>(Models::WardrobeSlot::mask); ++value) {
    const QString slot = ToString(static_cast<Models::WardrobeSlot>(value));
    const auto worn = actor.GetContainerForSlot(slot);
    const auto wanted = FirstInSlot(resolved, slot);
    // True both for the same container and for two nulls, so an unchanged slot is not taken off
    // and queued for unloading.
    if (worn == wanted) continue;
    if (worn) {
      actor.RemoveSlot(*worn);
      // Only queued here, because the character that is shown was built with it until the next
      // build completes.
      assetsToUnload_.push_back(worn);
    }
    if (wanted) {
      KivoToUmaLoader::LoadAssetContainer(*wanted);
      actor.SetSlot(wanted, false);
    }
  }
}

void AvatarDefinitionManager::SaveStateCurrentKivoClothing() const {
  Actor().CurrentKivoState().Clothes = GetCurrentKivoClothing();
}

void AvatarDefinitionManager::SaveStateCurrentAssetContainer(Models::AssetContainerPtr container) const {
  Actor().CurrentKivoState().CurrentAssetContainer = std::move(container);
}

void AvatarDefinitionManager::UpdateAvatarDefinition() const {
  ActiveDefinition().Clothes = Models::MakeClothes(GetCurrentKivoClothing());
}

void AvatarDefinitionManager::UnequipSubcategory(const Models::Subcategory& subcategory) {
  Forget(Unequip(subcategory));
}

// The subcategory is a copy, because UnequipSubcategory forgets the task and the caller's object
// may be gone when the turn comes.
Task<> AvatarDefinitionManager::Unequip(Models::Subcategory subcategory) {
  const auto turn = co_await changes_.Turn();
  if (subcategory.SubcategoryType == Kind::FaceElement) {
    KivoState& state = Actor().CurrentKivoState();
    state.CurrentSubcategory = Kind::FaceElement;
    state.SubcategoryName = subcategory.Name;
    // Read before the part is cleared, as this is the name that an undo sets again.
    state.AssetName = Actor().AvatarHead().GetCurrentFaceElement(subcategory.Name);
    Actor().ClearCurrentFaceElement(subcategory.Name);
    ShowSelected({});
  } else if (subcategory.SubcategoryType == Kind::WardrobeAsset) {
    if (const auto assetId = ActiveDefinition().GetEquippedAssetNameForSubcategoryName(subcategory.Name)) {
      // The definition supplies the id and the actor the container. If nothing with that id is
      // worn, Remove gets null and does nothing.
      co_await Remove(FirstWithId(GetCurrentKivoClothingContainers(), *assetId));
    }
  }
}

void AvatarDefinitionManager::SetEyeColor(const QString& name) {
  Forget(SetColor(&UmaKivoActor::SetEyeColor, name));
}

void AvatarDefinitionManager::SetEyebrowColor(const QString& name) {
  Forget(SetColor(&UmaKivoActor::SetEyebrowColor, name));
}

void AvatarDefinitionManager::SetFacialHairColor(const QString& name) {
  Forget(SetColor(&UmaKivoActor::SetFacialHairColor, name));
}

void AvatarDefinitionManager::SetHairColor(const QString& name) {
  Forget(SetColor(&UmaKivoActor::SetHairColor, name));
}

// Holds its own copy of the name, so the four colour methods can forget the task. The actor is
// looked up only when the turn has come.
Task<> AvatarDefinitionManager::SetColor(ColorSetter setter, QString name) {
  const auto turn = co_await changes_.Turn();
  (Actor().*setter)(name);
}

Task<> AvatarDefinitionManager::SetSkinColor(QString skinColor) {
  const auto turn = co_await changes_.Turn();
  co_await ChangeSkin(skinColor);
}

Task<> AvatarDefinitionManager::ChangeSkin(QString skinColor) {
  // Loaded before anything is touched, so a failed load leaves the name, the slot and the undo
  // record as they were.
  const auto container = co_await assetManager_.LoadSkinColorContainer(skinColor, ActiveDefinition().BodyTypeLabel);
  Actor().SetSkinColor(skinColor);
  UpdateSkinColorSlot(container);
  // Tells UndoLastChange that the skin is what has to be taken back.
  Actor().CurrentKivoState().CurrentSubcategory = Kind::SkinColor;
}

// The new container must not be null. The old one is released at once instead of going through
// assetsToUnload_: first out of its slot, then from the UMA loader, then from the asset manager.
void AvatarDefinitionManager::UpdateSkinColorSlot(const Models::AssetContainerPtr& skinColorContainer) {
  if (const auto old = Actor().GetContainerForSlot(skinColorContainer->Slot())) {
    Actor().RemoveSlot(*old);
    kivoToUmaLoader_.UnloadAssetContainer(*old);
    assetManager_.UnloadAssetContainer(old);
  }
  KivoToUmaLoader::LoadAssetContainer(*skinColorContainer);
  Actor().SetSlot(skinColorContainer, true);
}

Task<> AvatarDefinitionManager::UndoLastChange() {
  const auto turn = co_await changes_.Turn();
  // A copy, as each way of undoing records a change of its own.
  const KivoState state = Actor().CurrentKivoState();
  const auto undoColor = [&](ColorSetter setter) {
    ShowSelected(state.AssetName);
    (Actor().*setter)(state.AssetName);
  };
  switch (state.CurrentSubcategory) {
    case Kind::WardrobeAsset:
      ShowSelected(state.LastAssetName);
      if (state.Clothes.isEmpty()) {
        Actor().CurrentKivoState().LastAssetName.clear();
        ShowSelected({});
      } else {
        // DressIn and not LoadClothes, because this method already holds the turn that LoadClothes
        // would queue for.
        co_await DressIn(state.Clothes);
      }
      Actor().BuildCharacter();
      break;
    case Kind::FaceElement:
      ShowSelected(state.AssetName);
      Actor().SetSlotFace(state.SubcategoryName, state.AssetName);
      break;
    case Kind::SkinColor:
      ShowSelected(state.SkinColorName);
      // ChangeSkin likewise runs within the present turn, where the public SetSkinColor would ask
      // for another.
      co_await ChangeSkin(state.SkinColorName);
      break;
    case Kind::EyeColor:
      undoColor(&UmaKivoActor::SetEyeColor);
      break;
    case Kind::HairColor:
      undoColor(&UmaKivoActor::SetHairColor);
      break;
    case Kind::FacialHairColor:
      undoColor(&UmaKivoActor::SetFacialHairColor);
      break;
    case Kind::EyebrowColor:
      undoColor(&UmaKivoActor::SetEyebrowColor);
      break;
    case Kind::Invalid:
      break;
  }
  // Undoing records a change itself, for example ChangeSkin marks SkinColor again. Clearing the
  // mark last makes a second undo find Invalid and change nothing, instead of switching back and
  // forth.
  Actor().CurrentKivoState().CurrentSubcategory = Kind::Invalid;
}

void AvatarDefinitionManager::ClearUndoHistory() {
  Forget(ClearUndoRecord());
}

Task<> AvatarDefinitionManager::ClearUndoRecord() {
  const auto turn = co_await changes_.Turn();
  // Clearing the mark is enough, since UndoLastChange looks at it first and ignores the other
  // fields when it is Invalid.
  if (UmaKivoActor* actor = umaMap_.Actor()) actor->CurrentKivoState().CurrentSubcategory = Kind::Invalid;
}

void AvatarDefinitionManager::ShowAvatar(bool value) {
  // Stored before Show starts, which reads it only after its wait. If true and then false are
  // asked for while there is no actor, both waiting tasks hide the avatar.
  wantedVisible_ = value;
  Forget(Show());
}

// Looks for the actor every 100 ms without taking a turn, so other changes are not held up
// meanwhile.
Task<> AvatarDefinitionManager::Show() {
  while (umaMap_.Actor() == nullptr) co_await Delay(100ms);
  Actor().Object().SetActive(wantedVisible_);
}

Task<> AvatarDefinitionManager::ProcessUnloadQueue() {
  if (assetsToUnload_.empty()) co_return;
  // Emptied before the first wait, so wearables taken off from now on gather in a new list and
  // wait for the next completed build.
  const Outfit takenOff = std::exchange(assetsToUnload_, {});
  co_await NextFrame();
  // In turn, so that a change that is about to wear one of them again does not have it unloaded from under it.
  const auto turn = co_await changes_.Turn();
  for (const auto& container : takenOff) {
    kivoToUmaLoader_.UnloadAssetContainer(*container);
    // Checked only now that the turn has come. If A was taken off and a change ahead in the queue
    // put the same container on again, its slot holds A and the asset manager keeps it loaded; if
    // the slot is empty or holds another container, A is released.
    const bool wornAgain = umaMap_.Actor() != nullptr && Actor().GetContainerForSlot(container->Slot()) == container;
    if (!wornAgain) assetManager_.UnloadAssetContainer(container);
  }
}

}  // namespace Kivos::Avatars
