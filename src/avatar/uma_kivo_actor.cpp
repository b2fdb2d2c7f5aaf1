/*
 * Drives one avatar: its outfit, colours and face, and the saving of its definition. Changes of
 * wardrobe go to the character and show after a rebuild, whereas colours and face elements are
 * written straight to the current renderer and into the active definition. When a build completes,
 * the colours, face and rule shapes are applied again to the new mesh. Setters note the previous
 * state in `currentKivoState_` for the undo. Start-up finds the character and head that the other
 * methods rely on, so it has to finish first.
 */
#include "avatar/uma_kivo_actor.h"

#include <QDir>
#include <QRegularExpression>
#include <algorithm>

#include "avatar/avatar_definition_manager.h"
#include "avatar/avatar_storage.h"
#include "avatar/uma_map.h"
#include "avatar/wardrobe/wardrobe_conflict_resolver.h"
#include "core/app_context.h"
#include "core/event_bus.h"
#include "core/event_types.h"
#include "engine/animation/animator.h"
#include "engine/character/character.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/runtime/waits.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/settings.h"

namespace Kivos::Avatars {
namespace {

using Kind = Models::Subcategory::Type;
using Definition = Models::KivosAvatarDefinition;

constexpr char kDefinitionFile[] = "avatarDefinition.json";

// Goes by the recipe's name, not its slot, and is case-sensitive: "f_skinColor_v0003_recipe"
// counts as a skin colour.
bool IsSkinColor(const Engine::Recipe& recipe) {
  return recipe.Name.contains(kSkinColorSlot);
}

}  // namespace

void UmaKivoActor::Start() {
  Forget(StartUp());
}

// Waits a frame, then for as many more as the app context takes to appear, since the rest of the
// start-up needs it.
Task<> UmaKivoActor::StartUp() {
  co_await NextFrame();
  while (Core::KivosAppContext::Instance() == nullptr) co_await NextFrame();

  avatar_ = Object().GetComponent<Engine::Character>();
  avatarHead_ = Object().GetComponent<Head>();
  // Other methods use both pointers without a null test, so start-up stops here rather than make
  // an incomplete avatar the active one.
  if (avatar_ == nullptr || avatarHead_ == nullptr) throw Error("An avatar needs a character and a head");
  // Subscribed before the actor becomes active, so that a build started from then on is reported
  // here.
  avatar_->CharacterUpdated.Add(this, &UmaKivoActor::OnBuildCharacterComplete);
  Context().UmaMap().SetActiveKivo(*this);
  if (auto* bus = Context().Find<Core::EventBus>()) {  // Artist mode has none.
    bus->Subscribe(EventTypes::SaveAvatar, this, &UmaKivoActor::SaveAvatar);
    bus->Subscribe(EventTypes::AtelixUndoLastChange, this, &UmaKivoActor::UndoLastChangeAsync);
  }
}

// Null while the character has no renderer. The face and colour code accepts that, and then only
// remembers the choice.
Engine::SkinnedMeshRenderer* UmaKivoActor::Renderer() const {
  const auto& renderers = avatar_->Data().Renderers;
  return renderers.empty() ? nullptr : renderers.front();
}

std::shared_ptr<Engine::RaceData> UmaKivoActor::ActiveRace() const {
  return avatar_->ActiveRace();
}

std::shared_ptr<const Engine::AnimatorController> UmaKivoActor::AnimationController() const {
  const auto* animator = Object().GetComponent<Engine::Animator>();
  return animator != nullptr ? animator->Controller() : nullptr;
}

// Collects the names of the slots and overlays that the worn recipes use, then starts the build.
// `KivoToUmaLoader` reads these sets to decide what it must not release. They are renewed even
// when rebuilding is blocked, so they follow the outfit rather than the mesh on show.
void UmaKivoActor::BuildCharacter() {
  usedSlotDataNames_.clear();
  usedOverlayDataNames_.clear();
  for (const auto& recipe : avatar_->WardrobeRecipes()) {
    for (const Engine::RecipeSlot& slot : recipe->Slots) {
      usedSlotDataNames_.insert(slot.SlotName);
      for (const QString& overlay : slot.OverlayNames) usedOverlayDataNames_.insert(overlay);
    }
  }
  if (blockingRebuild_) {
    LogInfo("Character rebuilding is blocked.");
    return;
  }
  avatar_->BuildCharacter();
  characterBuilding_ = true;
}

void UmaKivoActor::OnBuildCharacterComplete() {
  // A rebuild brings new materials and newly numbered blend shapes, so colours and face must be
  // written again. The rule shapes come last: where a rule and a face element touch the same
  // shape, the rule's weight stays.
  LoggingErrors([this] {
    Ground();
    eyeColorController_.ApplyCurrentEyeColor(Renderer());
    hairColorController_.ApplyCurrentHairColor(Renderer());
    hairColorController_.ApplyCurrentFacialHairColor(Renderer());
    hairColorController_.ApplyCurrentEyebrowColor(Renderer());
    skinColorController_.ApplyCurrentSkinColor(Renderer());
    avatarHead_->ReadBlendShapes(Renderer());
    ApplyRuleBlendShapes();
  });
  // Cleared before the event is fired, so that listeners find the build finished.
  characterBuilding_ = false;
  Context().EventBus().Fire(EventTypes::CharacterBuildComplete);
}

void UmaKivoActor::Ground() {
  Engine::SkinnedMeshRenderer* renderer = Renderer();
  if (renderer == nullptr) return;
  // By the bounds at rest: measured in mid-hop, the avatar would stay sunk into the floor.
  Transform().SetPosition({0, Transform().Position().y - renderer->Bounds().Min.y, 0});
}

// Writes the weights that the active wardrobe rules demand onto the present mesh. They are lost
// with the mesh, so this runs after each build.
void UmaKivoActor::ApplyRuleBlendShapes() const {
  Engine::SkinnedMeshRenderer* renderer = Renderer();
  if (renderer == nullptr) return;
  const bool development = Platform::Settings::Development();
  const auto& shapes = renderer->SharedMesh()->BlendShapes;
  for (const Blendshape& setting : Context().WardrobeConflictResolver().ActiveEnforcements().ActiveBlendshapes) {
    if (development) LogInfo("Searching for shape: " + setting.ShapeName);
    // The rule's name is used as a pattern and may match anywhere in a shape's name. "waist" sets
    // both "body.waist" and "body.waist_slim", which is why the loop does not stop at the first
    // match.
    const QRegularExpression pattern(".*" + setting.ShapeName);
    bool found = false;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
      if (!pattern.match(shapes[i].Name).hasMatch()) continue;
      renderer->SetBlendShapeWeight(static_cast<int>(i), setting.ShapeValue);
      found = true;
    }
    if (development && !found) LogInfo("Shape '" + setting.ShapeName + "' does not exist!");
  }
}

void UmaKivoActor::SetRace(std::shared_ptr<Engine::RaceData> race) {
  avatar_->ChangeRace(std::move(race));
  BuildCharacter();
}

// Puts on a wearable and records it for the undo. With `andBuild` false the mesh stays as it is,
// so a caller can set several slots and build once. The container and its recipe must not be null.
void UmaKivoActor::SetSlot(const Models::AssetContainerPtr& container, bool andBuild) {
  avatar_->SetSlot(container->Recipe);
  slotToAssetContainers_.insert(container->Slot(), container);
  currentKivoState_.CurrentSubcategory = Kind::WardrobeAsset;
  currentKivoState_.SubcategoryName = container->Slot();
  // Moves the earlier name to `LastAssetName`: with "shirt01" recorded, putting on
  // "f_coat02_recipe" leaves "coat02" in `AssetName` and "shirt01" in `LastAssetName`.
  currentKivoState_.SaveWardrobeName(ConvertFromRecipeNameToAssetName(container->Recipe->Name));
  if (andBuild) BuildCharacter();
}

// Does not rebuild, so the wearable stays visible until the caller calls `BuildCharacter`.
void UmaKivoActor::RemoveSlot(const QString& slot) {
  avatar_->ClearSlot(slot);
  slotToAssetContainers_.remove(slot);
}

void UmaKivoActor::ClearAllSlots(bool andBuild) {
  avatar_->ClearSlots();
  if (andBuild) BuildCharacter();
}

QStringList UmaKivoActor::GetCurrentWardrobeAssets() const {
  QStringList assetIds;
  for (const auto& recipe : avatar_->WardrobeRecipes()) {
    if (!IsSkinColor(*recipe)) assetIds.append(ConvertFromRecipeNameToAssetName(recipe->Name));
  }
  return assetIds;
}

Outfit UmaKivoActor::GetCurrentWardrobeContainers() const {
  Outfit outfit;
  for (const auto& recipe : avatar_->WardrobeRecipes()) {
    auto container = GetContainerForSlot(recipe->WardrobeSlot);
    // Recipes whose slot has no known container are left out, so this list can be shorter than
    // that of `GetCurrentWardrobeAssets`.
    if (container && !IsSkinColor(*recipe)) outfit.push_back(std::move(container));
  }
  return outfit;
}

bool UmaKivoActor::IsWearingAsset(const QString& assetName) const {
  const auto& definition = Context().UmaMap().ActiveAvatarDefinition;
  if (!definition) return false;
  // Recipe names start with the first letter of the body type: "female" and "shirt01" give
  // "f_shirt01_recipe".
  const QString recipeName = definition->BodyTypeLabel.left(1).toLower() + '_' + assetName + "_recipe";
  return std::ranges::any_of(slotToAssetContainers_,
                             [&](const auto& worn) { return worn->Recipe->Name == recipeName; });
}

// Takes the asset name out of a recipe name: "f_shirt01_recipe" splits into "f", "shirt01" and
// "recipe", and gives "shirt01". Fewer than three parts give an empty string.
QString UmaKivoActor::ConvertFromRecipeNameToAssetName(const QString& recipeName) {
  const QStringList parts = recipeName.split('_');
  if (parts.size() < 3) return {};
  return parts[2].contains("skin") ? parts[1] + '_' + parts[2] : parts[1];
}

void UmaKivoActor::SetEyeColor(const QString& name) {
  // The record has to come first, because the next call replaces the current colour. The other
  // colour setters keep the same order.
  RecordChange(Kind::EyeColor, CurrentEyeColor());
  eyeColorController_.SetEyeColor(Renderer(), name);
  WriteColor(&Definition::EyeColor, name);
}

void UmaKivoActor::SetEyebrowColor(const QString& name) {
  RecordChange(Kind::EyebrowColor, CurrentEyebrowColor());
  hairColorController_.SetEyebrowColor(Renderer(), name);
  WriteColor(&Definition::EyebrowColor, name);
}

void UmaKivoActor::SetFacialHairColor(const QString& name) {
  RecordChange(Kind::FacialHairColor, CurrentFacialHairColor());
  hairColorController_.SetFacialHairColor(Renderer(), name);
  WriteColor(&Definition::FacialHairColor, name);
}

void UmaKivoActor::SetHairColor(const QString& name) {
  RecordChange(Kind::HairColor, CurrentHairColor());
  hairColorController_.SetHairColor(Renderer(), name);
  WriteColor(&Definition::HairColor, name);
}

void UmaKivoActor::SetSkinColor(const QString& name) {
  currentKivoState_.CurrentSubcategory = Kind::SkinColor;
  // The old skin colour has a field of its own, so `AssetName` keeps what an earlier change put
  // there.
  currentKivoState_.SkinColorName = CurrentSkinColor();
  skinColorController_.SetSkinColor(Renderer(), name);
  WriteColor(&Definition::SkinColor, name);
}

void UmaKivoActor::SetSlotFace(const QString& type, const QString& name) {
  // Reads the old alternative before the head replaces it. The part's name is stored too, since
  // the kind alone does not say which part changed.
  RecordChange(Kind::FaceElement, avatarHead_->GetCurrentFaceElement(type));
  currentKivoState_.SubcategoryName = type;
  avatarHead_->OnFaceElementChange(type, name, Renderer());
  WriteFace();
}

// Updates the head and the definition, but leaves the undo record as it was.
void UmaKivoActor::ClearCurrentFaceElement(const QString& subcategoryName) {
  avatarHead_->ClearCurrentFaceElement(subcategoryName, Renderer());
  WriteFace();
}

void UmaKivoActor::RecordChange(Kind kind, const QString& previous) {
  currentKivoState_.CurrentSubcategory = kind;
  currentKivoState_.AssetName = previous;
}

void UmaKivoActor::WriteColor(QString Definition::* field, const QString& name) {
  // Without an active definition the colour is changed on the avatar alone.
  if (const auto& definition = Context().UmaMap().ActiveAvatarDefinition) (*definition).*field = name;
}

void UmaKivoActor::WriteFace() const {
  if (const auto& definition = Context().UmaMap().ActiveAvatarDefinition) {
    // Replaces the whole set instead of one entry, because one choice can change several elements,
    // such as eyes, lashes and brows.
    definition->FaceBlendshapes = Models::MakeFaceBlendshapes(avatarHead_->GetAvatarBlendShapes());
  }
}

void UmaKivoActor::SaveAvatar() {
  // An event handler cannot await the result, so the task is kept in a member.
  lastSave_ = Save();
}

// Writes the definition to a local file and then to the user's storage, if there is one. The
// result is true only if the storage took it; a standard exception on the way is logged and gives
// false.
Task<bool> UmaKivoActor::Save() {
  try {
    const Definition definition = co_await Context().AvatarDefinitionManager().SettledDefinition();
    // Held to the end of the try block, so one turn covers both the file and the storage.
    const auto turn = co_await saves_.Turn();
    const QString json = definition.ToJson();
    // Written before the storage is asked, so a refused or failed upload leaves the local copy in
    // place.
    Platform::WriteFile(QDir(Platform::PersistentDataPath()).filePath(kDefinitionFile), json.toUtf8());
    auto* storage = Context().Find<IAvatarStorage>();
    const bool stored = storage != nullptr && co_await storage->SaveDefinition(definition.BodyTypeLabel, json);
    // Fired even when `stored` is false, for example without a storage. An exception in the steps
    // above skips it.
    LoggingErrors([] { Context().EventBus().Fire(EventTypes::SaveAvatarComplete); });
    co_return stored;
  } catch (const std::exception& error) {
    LogError("Could not save the avatar: " + MessageOf(error));
  }
  co_return false;
}

void UmaKivoActor::UndoLastChangeAsync() {
  // Starts the undo without waiting for it, as the event has no use for the result.
  Forget(Context().AvatarDefinitionManager().UndoLastChange());
}

}  // namespace Kivos::Avatars
