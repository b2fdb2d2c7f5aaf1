#pragma once

#include <QHash>
#include <QSet>
#include <memory>

#include "avatar/color_controllers.h"
#include "avatar/head.h"
#include "avatar/kivo_actor.h"
#include "avatar/kivo_state.h"
#include "avatar/wardrobe/wardrobe_adjustment.h"
#include "platform/task.h"
#include "platform/task_queue.h"

namespace Kivos::Engine {
class Character;
struct AnimatorController;
struct RaceData;
}  // namespace Kivos::Engine

namespace Kivos::Avatars {

/// The avatar on screen. It wears one container in each wardrobe slot, holds the colours and the face across rebuilds,
/// and writes them into the active definition.
///
/// It is usable once it is the `UmaMap`'s actor. Change the wardrobe through the `AvatarDefinitionManager`, which
/// applies the rules and loads the content. It listens for "SaveAvatar" and "AtelixUndoLastChange", and fires
/// "CharacterBuildComplete" after each build.
class UmaKivoActor : public KivoActor {
 public:
  Engine::Character& Avatar() const { return *avatar_; }
  Head& AvatarHead() const { return *avatarHead_; }
  EyeColorController& AvatarEyeColor() { return eyeColorController_; }
  HairColorController& AvatarHairColor() { return hairColorController_; }
  Avatars::SkinColorController& SkinColorController() { return skinColorController_; }
  KivoState& CurrentKivoState() { return currentKivoState_; }
  /// Null until the first build.
  Engine::SkinnedMeshRenderer* Renderer() const;
  std::shared_ptr<Engine::RaceData> ActiveRace() const;
  std::shared_ptr<const Engine::AnimatorController> AnimationController() const;

  /// Asks for a build, which completes on a later frame. While rebuilds are blocked it only logs.
  void BuildCharacter();
  /// False from a request for a build until its completion.
  bool IsCharacterReady() const { return !characterBuilding_; }
  void StartBlockingCharacterRebuild() { blockingRebuild_ = true; }
  void StopBlockingCharacterRebuild() { blockingRebuild_ = false; }
  /// The pieces that the wardrobe recipes used when a build was last asked for.
  const QSet<QString>& UsedSlotDataNames() const { return usedSlotDataNames_; }
  const QSet<QString>& UsedOverlayDataNames() const { return usedOverlayDataNames_; }

  /// Also asks for a build.
  void SetRace(std::shared_ptr<Engine::RaceData> race);
  /// Wears the container, whose pieces must have been registered, and notes that in the undo record.
  void SetSlot(const Models::AssetContainerPtr& container, bool andBuild);
  void RemoveSlot(const Models::AssetContainer& container) { RemoveSlot(container.Slot()); }
  void RemoveSlot(const QString& slot);
  /// Strips the character, but leaves `GetContainerForSlot` as it was.
  void ClearAllSlots(bool andBuild);
  /// Null for an empty slot.
  Models::AssetContainerPtr GetContainerForSlot(const QString& wardrobeSlot) const {
    return slotToAssetContainers_.value(wardrobeSlot);
  }
  /// The ids of what is worn, in the order in which it was put on. The skin colour is not among them.
  QStringList GetCurrentWardrobeAssets() const;
  /// The containers of those.
  Outfit GetCurrentWardrobeContainers() const;
  bool IsWearingAsset(const QString& assetName) const;
  /// "m_hair-0001-bob_skin0000_recipe" gives "hair-0001-bob_skin0000".
  static QString ConvertFromRecipeNameToAssetName(const QString& recipeName);

  /// The colour setters record the change for undo. An unknown preset changes no material, but is written into the
  /// definition all the same.
  void SetEyeColor(const QString& name);
  void SetEyebrowColor(const QString& name);
  void SetFacialHairColor(const QString& name);
  void SetHairColor(const QString& name);
  /// The material only: the manager wears the skin colour's container.
  void SetSkinColor(const QString& name);

  QString CurrentEyeColor() const { return eyeColorController_.currentEyeColor; }
  QString CurrentEyebrowColor() const { return hairColorController_.currentEyebrowColor; }
  QString CurrentFacialHairColor() const { return hairColorController_.currentFacialHairColor; }
  QString CurrentHairColor() const { return hairColorController_.currentHairColor; }
  QString CurrentSkinColor() const { return skinColorController_.currentSkinColor; }
  bool HasEyeColor(const QString& name) const { return CurrentEyeColor() == name; }
  bool HasEyebrowColor(const QString& name) const { return CurrentEyebrowColor() == name; }
  bool HasFacialHairColor(const QString& name) const { return CurrentFacialHairColor() == name; }
  bool HasHairColor(const QString& name) const { return CurrentHairColor() == name; }
  bool HasSkinColor(const QString& name) const { return CurrentSkinColor() == name; }

  /// Switches the face part `type` to the alternative `name`, and records that for undo.
  void SetSlotFace(const QString& type, const QString& name);
  void SetSlotFace(const FaceElementAssetButtonClicked& choice) { SetSlotFace(choice.type, choice.name); }
  /// Takes a face part off. It records nothing for undo.
  void ClearCurrentFaceElement(const QString& subcategoryName);

  /// Starts writing the active definition to "avatarDefinition.json" and to the backend, after the changes and saves
  /// that are under way. "SaveAvatarComplete" says that it is over, and `LastSave` how it went.
  void SaveAvatar();
  /// Whether the save last started reached the backend. It never fails; before the first save it gives false.
  Task<bool> LastSave() const { return lastSave_; }
  /// Starts taking back the last change. An undo cannot be undone.
  void UndoLastChangeAsync();

 protected:
  void Start() override;

 private:
  static Task<bool> NoSave() { co_return false; }

  Task<> StartUp();
  void OnBuildCharacterComplete();
  void Ground();
  void ApplyRuleBlendShapes() const;
  void RecordChange(Models::Subcategory::Type kind, const QString& previous);
  static void WriteColor(QString Models::KivosAvatarDefinition::* field, const QString& name);
  void WriteFace() const;
  Task<bool> Save();

  KivoState currentKivoState_;
  QSet<QString> usedSlotDataNames_;
  QSet<QString> usedOverlayDataNames_;
  Engine::Character* avatar_ = nullptr;
  Head* avatarHead_ = nullptr;
  EyeColorController eyeColorController_;
  HairColorController hairColorController_;
  Avatars::SkinColorController skinColorController_;
  bool characterBuilding_ = false;
  bool blockingRebuild_ = false;
  QHash<QString, Models::AssetContainerPtr> slotToAssetContainers_;
  TaskQueue saves_;
  Task<bool> lastSave_ = NoSave();
};

}  // namespace Kivos::Avatars
