#pragma once

#include "avatar/wardrobe/wardrobe_source.h"

namespace Kivos::Avatars {

/// Answers the rules from the app context: its asset manager and its active definition.
class ContextWardrobeSource final : public IWardrobeSource {
 public:
  QString BodyTypeLabel() const override;
  const Models::SlotSettings& SlotSettings() const override;
  Task<Models::AssetContainerPtr> LoadAssetContainer(QString assetId) override;
  bool IsRecording() const override;
};

}  // namespace Kivos::Avatars
