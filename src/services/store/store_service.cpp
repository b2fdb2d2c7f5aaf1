/*
 * Fetches the store's catalogue, turns it into products on demand and drops previews that the
 * catalogue no longer names. `LoadAssetList` fills `assetList_`, and
 * `LoadNewProductsFromPreloadedAssets` later builds `storeProducts_` from it without asking the
 * backend, so it shows only what an earlier load brought.
 */
#include "services/store/store_service.h"

#include "engine/runtime/waits.h"
#include "platform/log.h"
#include "platform/thread_pool.h"

namespace Kivos::Services {
namespace {

StoreProductList ProductsOf(const std::vector<Model::Asset>& assets) {
  StoreProductList products;
  for (const Model::Asset& asset : assets) {
    if (!asset.DisplayName.value_or("").isEmpty()) products.push_back(std::make_shared<StoreProduct>(asset));
  }
  return products;
}

}  // namespace

Task<> StoreService::FetchData() {
  // A count, not a flag: with two overlapping fetches, `IsInitializing` stays true until both have
  // ended.
  ++fetches_;
  try {
    co_await LoadAssetList();
  } catch (...) {
    --fetches_;
    throw;
  }
  RemoveStalePreviews();
  --fetches_;
}

Task<> StoreService::LoadAssetList() {
  LogInfo("StoreService: Fetching new products...");
  assetList_ = co_await QueryCatalog();
  hasCatalogue_ = true;
}

void StoreService::LoadNewProductsFromPreloadedAssets() {
  UnloadStoreProducts();
  storeProducts_ = ProductsOf(assetList_);
  // Listeners get a list of their own, so unloading the products while they are told does not
  // empty it.
  NewProductsAvailable.Invoke(StoreProductList(storeProducts_));
}

void StoreService::UnloadStoreProducts() {
  for (const StoreProductPtr& product : storeProducts_) product->Destroy();
  storeProducts_.clear();
}

void StoreService::MarkSoldOut(const QString& assetId) {
  for (Model::Asset& asset : assetList_) {
    if (asset.AssetId == assetId) asset.AvailableInstanceCount = 0;
  }
}

Task<StoreProductList> StoreService::GetFeaturedCollectionAsync() {
  // These products never enter `storeProducts_`, so `UnloadStoreProducts` does not destroy them.
  co_return ProductsOf(co_await QueryCatalog());
}

Task<std::vector<Model::Asset>> StoreService::QueryCatalog() {
  auto assets = co_await assetApi_.GetAssetsByFilterAsync({}, {}, {}, {}, {}, "master", "store", "KivosRuzodud");
  co_await Delay(100ms);
  // An answer without a list counts as an empty catalogue, not as a failure.
  co_return std::move(assets).value_or(std::vector<Model::Asset>());
}

void StoreService::RemoveStalePreviews() const {
  LogInfo("StoreService: Removing old preloaded texture files...");
  QStringList names;
  for (const Model::Asset& asset : assetList_) names.append(asset.Name.value_or(""));
  // The job takes copies, as `assetList_` may be replaced while the pool thread still works.
  Forget(OnPool([previews = previews_, names] { previews.KeepOnly(names); }));
}

}  // namespace Kivos::Services
