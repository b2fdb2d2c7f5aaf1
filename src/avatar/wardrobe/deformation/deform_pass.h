#pragma once

#include <QScopeGuard>
#include <algorithm>
#include <list>

#include "avatar/wardrobe/deformation/collision_body.h"
#include "avatar/wardrobe/deformation/deformable_garment.h"
#include "avatar/wardrobe/wardrobe_conflict_resolver.h"
#include "core/app_context.h"

namespace Kivos::Avatars {

/// The deform orders, each after those whose garments it goes under: outermost first. A shirt is then tucked under a
/// hoodie as the hoodie lies once it is itself under a jacket. Orders keep their own order where nothing constrains
/// them; a cycle, which no rule makes, is broken at its first order.
inline std::vector<const DeformOrder*> OutermostFirst(const std::vector<DeformOrder>& orders) {
  std::vector<const DeformOrder*> waiting;
  for (const DeformOrder& order : orders) waiting.push_back(&order);
  std::vector<const DeformOrder*> sorted;
  const auto isDeformedLater = [&](const QString& slot) {
    return std::ranges::any_of(waiting, [&](const DeformOrder* other) { return other->DeformedSlot == slot; });
  };
  while (!waiting.empty()) {
    auto next = std::ranges::find_if(waiting, [&](const DeformOrder* order) {
      return std::ranges::none_of(
          order->Order, [&](const QString& slot) { return slot != order->DeformedSlot && isDeformedLater(slot); });
    });
    if (next == waiting.end()) next = waiting.begin();
    sorted.push_back(*next);
    waiting.erase(next);
  }
  return sorted;
}

/// Calls `deform(target, others)` for each active deform order whose slot is worn, outermost first, with the skin
/// collider active. Listed slots that are not worn are left out of `others`.
template <class Garment, class Deform>
void RunDeformOrders(const CollisionBody& body, std::list<Garment>& garments, Deform deform) {
  const auto inSlot = [&](const QString& slot) {
    return std::ranges::find(garments, slot, &Garment::WardrobeSlotName);
  };
  body.ActorSkinCollider().SetActive(true);
  const auto hideSkin = qScopeGuard([&] { body.ActorSkinCollider().SetActive(false); });

  const auto& orders = Context().WardrobeConflictResolver().ActiveEnforcements().ActiveDeformOrders;
  for (const DeformOrder* order : OutermostFirst(orders)) {
    const auto target = inSlot(order->DeformedSlot);
    if (target == garments.end()) continue;
    std::vector<DeformableGarment*> others;
    for (const QString& slot : order->Order) {
      if (const auto other = inSlot(slot); other != garments.end()) others.push_back(&*other);
    }
    deform(*target, others);
  }
}

}  // namespace Kivos::Avatars
