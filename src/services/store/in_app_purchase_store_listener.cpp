/*
 * Starts the platform's store and receives its answers. `Awake` begins initialisation, and
 * `OnInitialized` supplies the controller that purchases and confirmations go through. A paid
 * purchase stays in `unconfirmed_` until `Confirm` releases it, while success and failure both
 * reach subscribers through `PurchaseEvent`.
 */
#include "services/store/in_app_purchase_store_listener.h"

#include <QPointer>

#include "engine/runtime/game_object.h"

namespace Kivos::Services {
namespace {

using namespace Platform::Purchasing;

#ifdef Q_OS_DARWIN
constexpr bool kOnAppleSystem = true;
#else
constexpr bool kOnAppleSystem = false;
#endif

// Turns null by itself when the listener is destroyed, so that a later one can take its place.
QPointer<InAppPurchaseStoreListener> liveListener;

}  // namespace

InAppPurchaseStoreListener* InAppPurchaseStoreListener::Instance() {
  return liveListener;
}

void InAppPurchaseStoreListener::Awake() {
  if (liveListener) return Engine::Destroy(Object());
  liveListener = this;

  StandardPurchasingModule::Instance().SimulatedStoreMode = StandardPurchasingModule::DialogMode::StandardUser;
  store_ = Initialize(*this, {.Products = LoadDefaultCatalog(), .UseMicrosoftMockBilling = false});
}

void InAppPurchaseStoreListener::OnInitialized(IStoreController& controller, IExtensionProvider& extensions) {
  controller_ = &controller;
  appleExtensions_ = &extensions.Apple();
  appleExtensions_->RegisterPurchaseDeferredListener([](const Product&) {});
}

void InAppPurchaseStoreListener::OnPurchaseClicked(const QString& productId, const QString& buyer) {
  controller_->InitiatePurchase(productId, buyer);
}

void InAppPurchaseStoreListener::RestorePurchases() {
  // `controller_` and `appleExtensions_` are set together, so testing the one covers both.
  if (kOnAppleSystem && controller_) appleExtensions_->RestoreTransactions([](bool) {});
}

// The purchase stays pending: were it consumed now, a failed deposit would lose what was paid for.
ProcessingResult InAppPurchaseStoreListener::ProcessPurchase(const Purchase& purchase) {
  // Recorded before the event, so that a subscriber finds this purchase last in `Unconfirmed` and
  // no stale failure.
  unconfirmed_.push_back(purchase);
  lastFailure_.reset();
  PurchaseEvent.Invoke(true);
  return ProcessingResult::Pending;
}

void InAppPurchaseStoreListener::OnPurchaseFailed(const QString& /*productId*/, PurchaseFailure reason) {
  // Set before the event, because the adapter reads the reason in its handler.
  lastFailure_ = reason;
  PurchaseEvent.Invoke(false);
}

void InAppPurchaseStoreListener::Confirm(const Purchase& purchase) {
  controller_->ConfirmPendingPurchase(purchase);
  // The transaction, unlike the product, tells two purchases of the same pack apart.
  std::erase_if(unconfirmed_, [&](const Purchase& kept) { return kept.TransactionId == purchase.TransactionId; });
}

}  // namespace Kivos::Services
