#pragma once

#include "models/asset_container.h"
#include "models/body_type_container.h"

namespace Kivos::Avatars {

class UmaMap;

/// Registers the pieces of loaded containers with the engine's `PieceIndex`, and releases them again. A slot or an
/// overlay that the active actor still uses is not released.
class KivoToUmaLoader {
 public:
  explicit KivoToUmaLoader(UmaMap& umaMap) : umaMap_(umaMap) {}

  void LoadBodyTypeContainer(const Models::BodyTypeContainer& container) const;
  void UnloadBodyTypeContainer(const Models::BodyTypeContainer& container) const;
  static void LoadAssetContainer(const Models::AssetContainer& container);
  void UnloadAssetContainer(const Models::AssetContainer& container) const;

 private:
  UmaMap& umaMap_;
};

}  // namespace Kivos::Avatars
