#pragma once

#include <vector>

#include "models/asset_container.h"

namespace Kivos::Avatars {

/// Wearables in order. They are compared as objects, and none is null.
using Outfit = std::vector<Models::AssetContainerPtr>;

/// One requested change of outfit. A container is added or removed, never both: the first request for it wins.
class WardrobeAdjustment {
 public:
  WardrobeAdjustment() = default;
  WardrobeAdjustment(const Outfit& add, const Outfit& remove);

  void AddAsset(const Models::AssetContainerPtr& container);
  void RemoveAsset(const Models::AssetContainerPtr& container);

  const Outfit& Added() const { return added_; }
  const Outfit& Removed() const { return removed_; }

 private:
  bool Mentions(const Models::AssetContainerPtr& container) const;

  Outfit added_;
  Outfit removed_;
};

}  // namespace Kivos::Avatars
