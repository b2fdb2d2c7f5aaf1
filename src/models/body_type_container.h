#pragma once

#include <QHash>
#include <memory>
#include <vector>

#include "engine/bundles/content_type.h"
#include "engine/character/overlay_data_asset.h"
#include "engine/character/race_data.h"
#include "engine/character/slot_data_asset.h"

namespace Kivos::Engine {
struct AnimatorController;
}

namespace Kivos::Models {

/// The content of one body type.
struct BodyTypeContainer {
  std::shared_ptr<Engine::RaceData> Race;
  std::shared_ptr<const Engine::AnimatorController> IdleAnimator;  ///< Null for a body that stands still.
  std::vector<std::shared_ptr<Engine::OverlayDataAsset>> Overlays;
  std::vector<std::shared_ptr<Engine::SlotDataAsset>> SlotDataAssets;
  /// Meshes that are never drawn, by name: "female normal look up", "female skin collision" and their like.
  QHash<QString, std::shared_ptr<Engine::Mesh>> Resources;
};
using BodyTypeContainerPtr = std::shared_ptr<BodyTypeContainer>;

}  // namespace Kivos::Models

template <>
struct Kivos::Engine::ContentType<Kivos::Models::BodyTypeContainer> {
  static constexpr const char* kName = "BodyType";
  static Models::BodyTypeContainerPtr Decode(const BundleContents& contents);
};
