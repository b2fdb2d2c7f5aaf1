#pragma once

#include <QScopeGuard>
#include <algorithm>
#include <list>

#include "avatar/wardrobe/deformation/collision_body.h"
#include "avatar/wardrobe/deformation/deformable_garment.h"
#include "avatar/wardrobe/wardrobe_conflict_resolver.h"
#include "core/app_context.h"

namespace Kivos::Avatars {

/// Calls `deform(target, others)` for each active deform order whose slot is worn, with the skin collider active.
/// Listed slots that are not worn are left out of `others`.
template <class Garment, class Deform>
void RunDeformOrders(const CollisionBody& body, std::list<Garment>& garments, Deform deform) {
  const auto inSlot = [&](const QString& slot) {
    return std::ranges::find(garments, slot, &Garment::WardrobeSlotName);
  };
  body.ActorSkinCollider().SetActive(true);
  const auto hideSkin = qScopeGuard([&] { body.ActorSkinCollider().SetActive(false); });

  for (const DeformOrder& order : Context().WardrobeConflictResolver().ActiveEnforcements().ActiveDeformOrders) {
    const auto target = inSlot(order.DeformedSlot);
    if (target == garments.end()) continue;
    std::vector<DeformableGarment*> others;
    for (const QString& slot : order.Order) {
      if (const auto other = inSlot(slot); other != garments.end()) others.push_back(&*other);
    }
    deform(*target, others);
  }
}

}  // namespace Kivos::Avatars
