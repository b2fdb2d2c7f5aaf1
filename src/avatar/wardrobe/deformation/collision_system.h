#pragma once

#include <list>

#include "avatar/wardrobe/deformation/collision_body.h"
#include "avatar/wardrobe/deformation/collision_interface.h"
#include "avatar/wardrobe/deformation/deformable_garment.h"

namespace Kivos::Avatars {

/// The plain collision system, which computes every deformation at every build. The avatar's combiner uses the
/// `CachingCollisionSystem` instead.
class CollisionSystem final : public ICollisionSystem {
 public:
  explicit CollisionSystem(const UmaMap& umaMap) : body_(umaMap) {}

  /// Throws `Error` for a body type without its look-up or skin mesh.
  void Resolve(Engine::CharacterData& data) override;
  void Reset(Engine::CharacterData& data) override;

 private:
  CollisionBody body_;
  std::list<DeformableGarment> garments_;  ///< From `Resolve` until `Reset`.
};

}  // namespace Kivos::Avatars
