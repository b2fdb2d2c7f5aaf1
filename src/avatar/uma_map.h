#pragma once

#include <QHash>
#include <QPointer>
#include <memory>

#include "avatar/body_types.h"
#include "models/asset_index.h"
#include "models/avatar_definition.h"
#include "models/body_type_container.h"

namespace Kivos::Engine {
class Animator;
}

namespace Kivos::Avatars {

class UmaKivoActor;

/// The avatar slot map: the one shared object that knows the active avatar, its definition, and the defaults of each
/// body type.
class UmaMap {
 public:
  UmaMap();

  /// The definition chosen for the user before the avatar loads; null at first.
  Models::AvatarDefinitionPtr PreselectedAvatarDefinition;
  /// The definition that is on the avatar, which every change is written into; null until the first load.
  Models::AvatarDefinitionPtr ActiveAvatarDefinition;

  /// These two reach the preselected definition, not the active one.
  Models::AvatarDefinitionPtr GetCurrentAvatarDefinition() const { return PreselectedAvatarDefinition; }
  void SetCurrentAvatarDefinition(Models::AvatarDefinitionPtr definition) {
    PreselectedAvatarDefinition = std::move(definition);
  }

  /// Null until an actor has started, and again once it is gone.
  UmaKivoActor* Actor() const;
  void SetActiveKivo(UmaKivoActor& actor);
  /// Logs an error and gives null when there is no actor, or it has no animator.
  Engine::Animator* GetAnimatorForActiveAvatar() const;
  bool IsActiveAvatarWearingRecipe(const QString& recipeName) const;
  bool IsActiveAvatarUsingFaceElement(const Models::IndexAsset& asset) const;

  /// Throws `Error` for a label other than "male" and "female".
  Models::ClothesArray GetDefaultOutfitForBodyType(const QString& bodyTypeLabel) const;
  /// Null for a label other than "male" and "female".
  Models::FaceBlendshapeArray GetDefaultFaceElementsForRace(const QString& race) const;
  /// Plain cloth, for tools that make a wearable with no material of its own.
  const Engine::SlotMaterial& DefaultWardrobeUmaMaterial() const { return defaultWardrobeUmaMaterial_; }

  /// Makes the body type's undrawn meshes available to `LoadMeshResource`.
  void AddMeshResources(const Models::BodyTypeContainer& bodyType) { meshResources_.insert(bodyType.Resources); }
  /// A mesh such as "female skin collision", or null while its body type has not been loaded.
  std::shared_ptr<Engine::Mesh> LoadMeshResource(const QString& path) const { return meshResources_.value(path); }

 private:
  void CreateDefaultsForFace();

  Engine::SlotMaterial defaultWardrobeUmaMaterial_;
  QPointer<QObject> actor_;
  QHash<QString, Models::FaceBlendshapeArray> raceToDefaultFaceElements_;
  QHash<QString, Models::ClothesArray> bodyTypeToDefaultOutfitMap_;
  QHash<QString, std::shared_ptr<Engine::Mesh>> meshResources_;
};

}  // namespace Kivos::Avatars
