#pragma once

#include <list>

#include "avatar/wardrobe/deformation/cached_deformable_mesh.h"
#include "avatar/wardrobe/deformation/collision_body.h"
#include "avatar/wardrobe/deformation/collision_interface.h"

namespace Kivos::Avatars {

/// The collision system in use. Each garment remembers its deformations for as long as it stays on.
///
/// For a body type without its look-up or skin mesh, it logs an error and deforms nothing.
class CachingCollisionSystem final : public ICollisionSystem {
 public:
  static constexpr std::size_t kMaxNumberCachedCollisionsPerAsset = 5;

  explicit CachingCollisionSystem(const UmaMap& umaMap) : body_(umaMap) {}

  void Resolve(Engine::CharacterData& data) override;
  void Reset(Engine::CharacterData& data) override;

 private:
  void FollowWornGarments();

  CollisionBody body_;
  std::list<CachedDeformableMesh> cachingDeformableMeshes_;
};

}  // namespace Kivos::Avatars
