#pragma once

#include <QObject>
#include <memory>

#include "avatar/kivo_to_uma_loader.h"
#include "avatar/wardrobe/wardrobe_adjustment.h"
#include "models/avatar_definition.h"
#include "models/subcategory.h"
#include "platform/task.h"
#include "platform/task_queue.h"

namespace Kivos::Content {
class AssetManager;
}

namespace Kivos::Avatars {

class UmaKivoActor;
class UmaMap;

/// The one service through which the avatar is changed. It loads the content, applies the wardrobe rules, and keeps
/// `UmaMap::ActiveAvatarDefinition` in step with what is worn.
///
/// Changes run in the order in which they were asked for, each on what the last one left; when none is under way, a
/// change starts at once. The task of a single change ends when its build has been asked for, and may be forgotten.
class AvatarDefinitionManager : public QObject {
 public:
  AvatarDefinitionManager(Content::AssetManager& assetManager, UmaMap& umaMap);

  /// Puts the whole definition on the avatar with one build, shows the avatar, and makes this very object the active
  /// definition. A wearable that cannot be loaded is left out, and an empty colour name keeps the present colour.
  /// When anything else is missing, the task fails and the avatar is as it was. The render server's host is told
  /// BUSY_AVATAR_LOADING, and then READY_AVATAR_LOADED or ERROR_AVATAR.
  Task<> LoadAvatarDefinition(Models::AvatarDefinitionPtr definition, bool hideAvatarWhileLoading,
                              bool loadIdleAnimator);
  /// Makes the definition the active one and puts its clothes on.
  Task<> LoadClothes(Models::AvatarDefinitionPtr definition);
  /// Puts on exactly these wearables, as far as the rules allow.
  Task<> LoadClothes(QStringList clothes);
  /// Loads both body types, without showing either.
  Task<> LoadAllBodyTypesForServer();
  /// Throws `Error` for a label other than "male" and "female".
  Models::AvatarDefinitionPtr GetDefaultKivoForBodyType(const QString& bodyTypeLabel) const;

  /// Keeps the definition that the backend holds, unless the text is empty.
  void SaveAvatarCloudDefinition(const QString& definition);
  /// Loads that definition, a second from now.
  void RevertOutfitToCloudState();

  /// A wearable that is null or cannot be loaded changes nothing. These four log their failures.
  Task<> AddClothingAsset(QString clothingId);
  Task<> AddClothingAsset(Models::AssetContainerPtr assetToAssign);
  Task<> RemoveClothingAsset(QString clothingId);
  Task<> RemoveClothingAsset(Models::AssetContainerPtr assetToRemove);
  /// Wears what the rules make of the outfit and the adjustment.
  Task<> SetWardrobe(Outfit currentOutfit, WardrobeAdjustment adjustment = {});
  /// Takes off the face part or the wearable of that subcategory. Colours cannot be taken off.
  void UnequipSubcategory(const Models::Subcategory& subcategory);

  void SetEyeColor(const QString& name);
  void SetEyebrowColor(const QString& name);
  void SetFacialHairColor(const QString& name);
  void SetHairColor(const QString& name);
  /// Fails, changing nothing, for a skin colour without content.
  Task<> SetSkinColor(QString skinColor);

  /// Takes back the last change, and fires "AtelixSelectedButtonChange" with the name that is selected again.
  Task<> UndoLastChange();
  /// Puts the changes asked for so far out of reach of an undo, also those that are still under way.
  void ClearUndoHistory();

  /// Takes effect as soon as there is an actor.
  void ShowAvatar(bool value);

  QStringList GetCurrentKivoClothing() const;
  Outfit GetCurrentKivoClothingContainers() const;
  /// Makes what is worn now the outfit that an undo goes back to.
  void SaveStateCurrentKivoClothing() const;
  void SaveStateCurrentAssetContainer(Models::AssetContainerPtr container) const;
  /// Writes what is worn into the active definition.
  void UpdateAvatarDefinition() const;
  /// A copy of the active definition once the changes asked for so far have been made. Fails when there is none.
  Task<Models::KivosAvatarDefinition> SettledDefinition();
  /// Whether no change is under way or waiting, and the avatar is built.
  bool IsIdle() const;

 private:
  using ColorSetter = void (UmaKivoActor::*)(const QString&);
  struct DefinitionContent;

  /// Throws `Error` when there is none. Not to be kept across a wait.
  UmaKivoActor& Actor() const;
  /// Throws `Error` when there is none.
  Models::KivosAvatarDefinition& ActiveDefinition() const;
  Task<> WhenCharacterReady();

  // These take a turn.
  Task<> SetColor(ColorSetter setter, QString name);
  Task<> Unequip(Models::Subcategory subcategory);
  Task<> ClearUndoRecord();
  Task<> ProcessUnloadQueue();

  // These run within their caller's turn.
  Task<> Add(Models::AssetContainerPtr container);
  Task<> Remove(Models::AssetContainerPtr container);
  Task<> Dress(Outfit outfit, WardrobeAdjustment adjustment);
  void SwapSlots(const Outfit& resolved);
  Task<> DressIn(QStringList clothes);
  Task<> ChangeSkin(QString skinColor);
  void UpdateSkinColorSlot(const Models::AssetContainerPtr& skinColorContainer);
  Task<> Load(Models::AvatarDefinitionPtr definition, bool hideAvatarWhileLoading, bool loadIdleAnimator);
  Task<DefinitionContent> LoadContent(Models::KivosAvatarDefinition definition);
  Task<Models::BodyTypeContainerPtr> LoadBodyType(QString bodyTypeLabel);
  Task<Outfit> LoadClothesAssetContainers(QStringList clothingIds, QString bodyTypeLabel);
  Task<> Wear(Models::AvatarDefinitionPtr definition, DefinitionContent content);
  void LoadFaceBlendShapes(const Models::FaceBlendshapeArray& choices);

  Task<> Revert();
  Task<> Show();

  Content::AssetManager& assetManager_;
  UmaMap& umaMap_;
  KivoToUmaLoader kivoToUmaLoader_;
  QString avatarCloudDefinition_;
  Outfit assetsToUnload_;  ///< Taken off, or refused, since the last build.
  TaskQueue changes_;
  bool wantedVisible_ = true;  ///< Of several calls that wait for the actor, the last holds.
  bool lastLoadFailed_ = false;
};

}  // namespace Kivos::Avatars
