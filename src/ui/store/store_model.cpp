#include "ui/store/store_model.h"

#include "core/app_context.h"
#include "engine/runtime/waits.h"
#include "services/store/store_service.h"
#include "services/store/wallet_service.h"

namespace Kivos::UI {

void StoreModel::SubscribeAll() {
  Context().EventBus().Subscribe(EventTypes::StoreFetchItems, this, [this] { Forget(FetchItems()); });
  Context().EventBus().Subscribe(EventTypes::StoreUnloadProducts, this, &StoreModel::UnloadProducts);
  Context().StoreService().NewProductsAvailable.Add(this, [](const Services::StoreProductList& products) {
    Context().EventBus().Fire(EventTypes::StoreItemsReceived, products);
  });
}

void StoreModel::UnsubscribeAll() {
  Context().EventBus().UnsubscribeAll(this);
  Context().StoreService().NewProductsAvailable.Remove(this);
}

Task<> StoreModel::FetchItems() {
  while (Context().StoreService().IsInitializing()) co_await NextFrame();
  Context().StoreService().LoadNewProductsFromPreloadedAssets();

  const Decimal balance = co_await Context().WalletService().GetBalanceAsync();
  Context().EventBus().Fire(EventTypes::StoreSetWalletAmountValue, static_cast<float>(balance.ToDouble()));
  const auto packs = co_await Context().WalletService().GetCoinsCollectionAsync();
  Context().EventBus().Fire(EventTypes::StoreSetPriceList, packs);
}

void StoreModel::UnloadProducts() {
  Context().StoreService().UnloadStoreProducts();
  Forget(Context().StoreService().LoadAssetList());
}

}  // namespace Kivos::UI
