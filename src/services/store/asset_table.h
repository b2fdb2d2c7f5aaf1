#pragma once

#include <QHash>

#include "models/asset_index.h"

namespace Kivos::Services {

/// Asset ids to asset names and back. For each key the first pairing stays, so the two maps need not mirror each
/// other when the index repeats an id or a name.
class AssetTable {
 public:
  void CreateOrUpdateAssetTable(const Models::AssetIndex& index);
  void AddAsset(const Models::IndexAsset& asset);
  void RemoveAsset(const Models::IndexAsset& asset);

  const QHash<QString, QString>& AssetIdToNameTable() const { return assetIdToNameTable_; }
  const QHash<QString, QString>& AssetNameToIDTable() const { return assetNameToIDTable_; }

 private:
  QHash<QString, QString> assetIdToNameTable_;
  QHash<QString, QString> assetNameToIDTable_;
};

}  // namespace Kivos::Services
