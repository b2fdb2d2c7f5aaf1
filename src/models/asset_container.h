#pragma once

#include <memory>
#include <vector>

#include "engine/bundles/content_type.h"
#include "engine/character/overlay_data_asset.h"
#include "engine/character/recipe.h"
#include "engine/character/slot_data_asset.h"

namespace Kivos::Models {

/// Whether a top shows what is worn under it.
enum class CollisionType { open, closed };

/// How pants meet shoes: not at all, by a blend shape, or by deformation.
enum class CollisionMode { none, blend, simulated };

/// How one wearable behaves against the others.
struct CollisionData {
  CollisionType Type = CollisionType::open;
  int Layer = 0;  ///< Of a top: 1 lies on the skin, higher layers over it.
  CollisionMode Mode = CollisionMode::none;
};

/// The content of one wearable for one body type. Wardrobe code compares containers as objects, never by id.
struct AssetContainer {
  QString assetId;  ///< Set by the asset manager when it loads the container; empty for a skin colour.
  std::shared_ptr<Engine::Recipe> Recipe;
  std::vector<std::shared_ptr<Engine::OverlayDataAsset>> Overlays;
  std::vector<std::shared_ptr<Engine::SlotDataAsset>> Slots;
  Models::CollisionData CollisionData;
  QString Subcategory;

  /// The name of the wardrobe slot in which it is worn.
  QString Slot() const { return Recipe ? Recipe->WardrobeSlot : QString(); }
};
using AssetContainerPtr = std::shared_ptr<AssetContainer>;

/// A tap on a wearable's button.
struct WardrobeAssetButtonClicked {
  AssetContainerPtr AssetContainer;
};

}  // namespace Kivos::Models

template <>
struct Kivos::Engine::ContentType<Kivos::Models::AssetContainer> {
  static constexpr const char* kName = "Wearable";
  static Models::AssetContainerPtr Decode(const BundleContents& contents);
};
