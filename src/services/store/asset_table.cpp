/*
 * Merges assets into one map for each direction; a later index adds entries and takes none away.
 */
#include "services/store/asset_table.h"

namespace Kivos::Services {

void AssetTable::CreateOrUpdateAssetTable(const Models::AssetIndex& index) {
  for (const Models::IndexAsset& asset : index.Assets) AddAsset(asset);
}

void AssetTable::AddAsset(const Models::IndexAsset& asset) {
  // Each map is checked by itself: after (1, A), adding (2, A) stores 2 to A but leaves A to 1.
  if (!assetIdToNameTable_.contains(asset.Guid)) assetIdToNameTable_.insert(asset.Guid, asset.AssetName);
  if (!assetNameToIDTable_.contains(asset.AssetName)) assetNameToIDTable_.insert(asset.AssetName, asset.Guid);
}

void AssetTable::RemoveAsset(const Models::IndexAsset& asset) {
  assetIdToNameTable_.remove(asset.Guid);
  assetNameToIDTable_.remove(asset.AssetName);
}

}  // namespace Kivos::Services
