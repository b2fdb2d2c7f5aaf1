#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "avatar/wardrobe/deformation/asset_collider.h"

namespace Kivos::Avatars {

class UmaMap;

/// The active avatar's body, as deformation sees it: the mesh that gives rays their directions, and the skin that
/// stops them.
class CollisionBody {
 public:
  explicit CollisionBody(const UmaMap& umaMap) : umaMap_(umaMap) {}

  /// Takes the meshes of the active actor's body type. Gives the reason when it has none to deform by.
  std::optional<QString> FollowActiveBodyType();
  /// What the active actor wears, without the skin colour.
  std::vector<std::shared_ptr<Engine::Recipe>> WornGarments() const;

  // These two need a `FollowActiveBodyType` that succeeded.
  const std::shared_ptr<Engine::Mesh>& NormalLookUpMesh() const { return normalLookUpMesh_; }
  IAssetCollider& ActorSkinCollider() const { return *actorSkinCollider_; }

 private:
  const UmaMap& umaMap_;
  std::shared_ptr<Engine::Mesh> normalLookUpMesh_;
  std::unique_ptr<IAssetCollider> actorSkinCollider_;
};

}  // namespace Kivos::Avatars
