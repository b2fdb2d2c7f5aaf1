/*
 * Turns the listener's purchase callbacks into awaitable results. `TryPurchaseAsync` parks a
 * completion in `pending_`, starts the store's flow and waits; `OnPurchase` takes the completion
 * out, records the outcome and resolves it. That single slot is what limits the adapter to one
 * purchase at a time.
 */
#include "services/store/in_app_purchase_adapter.h"

#include <utility>

#include "engine/runtime/game_object.h"

namespace Kivos::Services {

InAppPurchaseAdapter::InAppPurchaseAdapter()
    : listener_(&Engine::GameObject::Create("InAppPurchaseStoreListener").AddComponent<InAppPurchaseStoreListener>()) {
  listener_->PurchaseEvent.Add(this, &InAppPurchaseAdapter::OnPurchase);
}

Task<std::vector<IPurchaseAdapter::Product>> InAppPurchaseAdapter::GetAllProductsAsync() {
  co_return InitializedListener().Controller()->Products();
}

Task<bool> InAppPurchaseAdapter::TryPurchaseAsync(QString productId, QString buyer) {
  InAppPurchaseStoreListener& listener = InitializedListener();
  if (pending_) {
    lastFailure_ = PurchaseFailure::PurchasePending;
    co_return false;
  }

  // The completion is in place before the store is asked, so even an answer within the call would
  // find it.
  const Task<bool> paid = pending_.emplace().GetTask();
  listener.OnPurchaseClicked(productId, buyer);
  co_return co_await paid;
}

std::vector<IPurchaseAdapter::Purchase> InAppPurchaseAdapter::Unconfirmed() const {
  return listener_ ? listener_->Unconfirmed() : std::vector<Purchase>();
}

void InAppPurchaseAdapter::Confirm(const Purchase& purchase) {
  InitializedListener().Confirm(purchase);
}

InAppPurchaseStoreListener& InAppPurchaseAdapter::InitializedListener() const {
  if (!listener_ || !listener_->Controller()) throw Error("In-app purchasing is not initialised");
  return *listener_;
}

void InAppPurchaseAdapter::OnPurchase(bool paid) {
  // Emptied before it is resolved, so that the waiting code can start another purchase at once.
  const auto pending = std::exchange(pending_, std::nullopt);
  // A purchase reported while nobody waits changes nothing here; the listener still lists it in
  // `Unconfirmed`.
  if (!pending) return;
  lastFailure_ = paid ? std::nullopt : listener_->LastFailure();
  pending->Resolve(paid);
}

}  // namespace Kivos::Services
