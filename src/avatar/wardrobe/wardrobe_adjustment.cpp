/*
 * Collects the containers to put on and take off, keeping the two lists free of repeats and of
 * each other's entries.
 */
#include "avatar/wardrobe/wardrobe_adjustment.h"

#include "avatar/wardrobe/outfit_queries.h"

namespace Kivos::Avatars {

// Additions go in first, so a container passed in both lists ends up as added only.
WardrobeAdjustment::WardrobeAdjustment(const Outfit& add, const Outfit& remove) {
  for (const auto& container : add) {
    AddAsset(container);
  }
  for (const auto& container : remove) {
    RemoveAsset(container);
  }
}

void WardrobeAdjustment::AddAsset(const Models::AssetContainerPtr& container) {
  if (!Mentions(container)) {
    added_.push_back(container);
  }
}

void WardrobeAdjustment::RemoveAsset(const Models::AssetContainerPtr& container) {
  if (!Mentions(container)) {
    removed_.push_back(container);
  }
}

bool WardrobeAdjustment::Mentions(const Models::AssetContainerPtr& container) const {
  return Holds(added_, container) || Holds(removed_, container);
}

}  // namespace Kivos::Avatars
