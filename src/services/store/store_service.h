#pragma once

#include <QObject>
#include <vector>

#include "backend/api/asset_api.h"
#include "platform/event.h"
#include "platform/task.h"
#include "services/store/preview_cache.h"
#include "services/store/store_product.h"

namespace Kivos::Services {

/// The wearables on sale. The catalogue is fetched ahead of a visit to the store, and turned into products, with
/// their pictures, only for the visit.
class StoreService : public QObject {
 public:
  /// Loads the catalogue, then deletes in the background the previews of what has left it.
  Task<> FetchData();
  /// Loads the catalogue. If that fails, the previous one stays.
  Task<> LoadAssetList();
  /// True while `FetchData` runs.
  bool IsInitializing() const { return fetches_ > 0; }
  /// Whether a catalogue was ever loaded: until then the store has nothing to show, which is not an empty store.
  bool HasCatalogue() const { return hasCatalogue_; }

  /// Replaces `StoreProducts` by new ones from the catalogue loaded last, and raises `NewProductsAvailable`.
  void LoadNewProductsFromPreloadedAssets();
  void UnloadStoreProducts();
  /// Corrects the catalogue loaded last, so that later products of this asset are sold out too.
  void MarkSoldOut(const QString& assetId);
  const StoreProductList& StoreProducts() const { return storeProducts_; }

  /// Products from a query of their own; the service's lists stay as they are.
  Task<StoreProductList> GetFeaturedCollectionAsync();

  const QString& StoreDirectory() const { return previews_.Directory(); }

  Event<StoreProductList> NewProductsAvailable;

 private:
  Task<std::vector<Model::Asset>> QueryCatalog();
  void RemoveStalePreviews() const;

  Api::AssetApi assetApi_;
  StoreProductList storeProducts_;
  std::vector<Model::Asset> assetList_;
  PreviewCache previews_;
  int fetches_ = 0;
  bool hasCatalogue_ = false;
};

}  // namespace Kivos::Services
