/*
 * Searches an outfit by plain scans in its own order. The lookups by slot, id and layer all go
 * through `First`, which hands each container to the predicate by reference, so an outfit must
 * hold no null entries.
 */
#pragma once

#include <algorithm>

#include "avatar/wardrobe/wardrobe_adjustment.h"
#include "models/wardrobe_slot.h"

// The questions that wardrobe code asks of an outfit. "First" is in the outfit's order, and null means none.

namespace Kivos::Avatars {

// Compares the handles and not the ids; to search by asset id, use `FirstWithId`.
inline bool Holds(const Outfit& outfit, const Models::AssetContainerPtr& container) {
  return std::ranges::find(outfit, container) != outfit.end();
}

template <typename Predicate>
Models::AssetContainerPtr First(const Outfit& outfit, Predicate predicate) {
  const auto found = std::ranges::find_if(outfit, [&](const auto& container) { return predicate(*container); });
  return found == outfit.end() ? nullptr : *found;
}

inline Models::AssetContainerPtr FirstInSlot(const Outfit& outfit, const QString& slot) {
  return First(outfit, [&](const auto& container) { return container.Slot() == slot; });
}

inline Models::AssetContainerPtr FirstInSlot(const Outfit& outfit, Models::WardrobeSlot slot) {
  return FirstInSlot(outfit, ToString(slot));
}

inline Models::AssetContainerPtr FirstWithId(const Outfit& outfit, const QString& assetId) {
  return First(outfit, [&](const auto& container) { return container.assetId == assetId; });
}

inline Models::AssetContainerPtr FirstOnLayer(const Outfit& tops, int layer) {
  return First(tops, [layer](const auto& top) { return top.CollisionData.Layer == layer; });
}

inline bool IsClosed(const Models::AssetContainer& top) {
  return top.CollisionData.Type == Models::CollisionType::closed;
}

// Both conditions must hold for the same top. With an open and then a closed top on layer 2, this
// gives the closed one, while `FirstOnLayer` gives the open one.
inline Models::AssetContainerPtr FirstClosedOnLayer(const Outfit& tops, int layer) {
  return First(tops, [layer](const auto& top) { return top.CollisionData.Layer == layer && IsClosed(top); });
}

// Filters its own copy, so the caller's outfit is unchanged. The tops keep their order.
inline Outfit TopsOf(Outfit outfit) {
  std::erase_if(outfit,
                [](const auto& container) { return !Models::WardrobeSlotExtensions::IsTop(container->Slot()); });
  return outfit;
}

}  // namespace Kivos::Avatars
