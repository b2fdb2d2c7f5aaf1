#pragma once

#include <QString>

#include "models/asset_container.h"
#include "models/slot_settings.h"
#include "platform/task.h"

namespace Kivos::Avatars {

/// What the wardrobe rules need to know beyond the outfit.
class IWardrobeSource {
 public:
  virtual ~IWardrobeSource() = default;

  /// The body type being dressed. Throws `Error` when no definition is active.
  virtual QString BodyTypeLabel() const = 0;
  /// Throws `Error` while the content is not configured.
  virtual const Models::SlotSettings& SlotSettings() const = 0;
  /// A wearable for the body type being dressed, or null when it cannot be loaded.
  virtual Task<Models::AssetContainerPtr> LoadAssetContainer(QString assetId) = 0;
  /// Whether the resolver keeps and logs its enforcement record.
  virtual bool IsRecording() const = 0;
};

}  // namespace Kivos::Avatars
