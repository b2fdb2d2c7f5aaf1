/*
 * Answers the store screen's requests for products, balance and coin packs, mostly through events.
 * StoreFetchItems starts FetchItems, which waits out an initialization in progress, has the
 * products announced, then sends the balance and the packs. The products come through the store
 * service's own signal, which SubscribeAll passes on to the event bus, so it has to run before a
 * fetch.
 */
#include "ui/store/store_model.h"

#include "core/app_context.h"
#include "core/screen_names.h"
#include "engine/runtime/waits.h"
#include "platform/log.h"
#include "services/store/store_service.h"
#include "services/store/wallet_service.h"
#include "ui/framework/screen_service.h"
#include "ui/store/store_screen.h"

namespace Kivos::UI {
namespace {

constexpr auto kRereadDelay = 5s;

StoreScreen& TheStoreScreen() {
  return *Context().ScreenService().GetScreen<StoreScreen>(ScreenNames::StoreScreen);
}

bool IsInTheStore() {
  return Context().ScreenService().CurrentScreenName() == ScreenNames::StoreScreen;
}

}  // namespace

void StoreModel::SubscribeAll() {
  Context().EventBus().Subscribe(EventTypes::StoreFetchItems, this, [this] { Forget(FetchItems()); });
  Context().EventBus().Subscribe(EventTypes::StoreUnloadProducts, this, &StoreModel::UnloadProducts);
  Context().StoreService().NewProductsAvailable.Add(this, [](const Services::StoreProductList& products) {
    Context().EventBus().Fire(EventTypes::StoreItemsReceived, products);
  });
}

void StoreModel::UnsubscribeAll() {
  Context().EventBus().UnsubscribeAll(this);
  // This signal belongs to the store service and not to the bus, so it needs a removal of its own.
  Context().StoreService().NewProductsAvailable.Remove(this);
}

// Reads that fail are said rather than shown as an empty store or an empty sheet, and are read again: reading changes
// nothing at the backend.
Task<> StoreModel::FetchItems() {
  Services::StoreService& store = Context().StoreService();
  while (store.IsInitializing()) co_await NextFrame();
  if (!store.HasCatalogue()) {
    // The query made ahead of the visit failed.
    try {
      co_await store.LoadAssetList();
    } catch (const std::exception& error) {
      LogError("The store's catalogue could not be read: " + MessageOf(error));
      TheStoreScreen().ShowFailure(error);
    }
  }
  // A failed catalogue read does not end the method: the balance and the packs are still fetched
  // below.
  store.LoadNewProductsFromPreloadedAssets();

  bool balanceShown = co_await ShowBalance();
  const auto packs = co_await Context().WalletService().GetCoinsCollectionAsync();
  Context().EventBus().Fire(EventTypes::StoreSetPriceList, packs);
  while (!balanceShown) {
    co_await Delay(kRereadDelay);
    // Checked after the wait, as the user may have left during those five seconds. Just the
    // balance is repeated; the packs have been sent already.
    if (!IsInTheStore()) co_return;
    balanceShown = co_await ShowBalance();
  }
}

Task<bool> StoreModel::ShowBalance() {
  try {
    const Decimal balance = co_await Context().WalletService().GetBalanceAsync();
    Context().EventBus().Fire(EventTypes::StoreSetWalletAmountValue, static_cast<float>(balance.ToDouble()));
    co_return true;
  } catch (const std::exception& error) {
    LogError("The balance could not be read: " + MessageOf(error));
    TheStoreScreen().ShowFailure(error);
    co_return false;
  }
}

void StoreModel::UnloadProducts() {
  Context().StoreService().UnloadStoreProducts();
  // Not awaited: the reload goes on while the user is elsewhere.
  Forget(Context().StoreService().LoadAssetList());
}

}  // namespace Kivos::UI
