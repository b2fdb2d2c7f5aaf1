#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/runtime/component.h"
#include "platform/event.h"
#include "platform/purchasing/purchasing.h"

namespace Kivos::Services {

/// True when a purchase was paid for, false when it failed or was cancelled.
using PurchaseEvent = Event<bool>;

/// Starts purchasing with the catalogue of coin packs and hears the platform's store. There is one at a time: a
/// second one destroys its own object when it wakes.
class InAppPurchaseStoreListener : public Engine::Component, private Platform::Purchasing::IStoreListener {
 public:
  using Purchase = Platform::Purchasing::Purchase;

  static InAppPurchaseStoreListener* Instance();

  /// Null until the store has answered, and for good if it could not start.
  Platform::Purchasing::IStoreController* Controller() const { return controller_; }

  /// Needs a `Controller`.
  void OnPurchaseClicked(const QString& productId, const QString& buyer);
  /// Does something on Apple's systems only.
  void RestorePurchases();

  /// What was paid for, in this run or an earlier one, and not yet confirmed. Oldest first.
  const std::vector<Purchase>& Unconfirmed() const { return unconfirmed_; }
  /// Tells the store that the buyer has the goods.
  void Confirm(const Purchase& purchase);
  /// Why the last purchase failed, until the next one is paid for.
  std::optional<Platform::Purchasing::PurchaseFailure> LastFailure() const { return lastFailure_; }

  Services::PurchaseEvent PurchaseEvent;

 protected:
  void Awake() override;

 private:
  void OnInitializeFailed(const QString& /*reason*/) override {}
  Platform::Purchasing::ProcessingResult ProcessPurchase(const Purchase& purchase) override;
  void OnPurchaseFailed(const QString& productId, Platform::Purchasing::PurchaseFailure reason) override;
  void OnInitialized(Platform::Purchasing::IStoreController& controller,
                     Platform::Purchasing::IExtensionProvider& extensions) override;

  std::unique_ptr<QObject> store_;
  Platform::Purchasing::IStoreController* controller_ = nullptr;
  Platform::Purchasing::IAppleExtensions* appleExtensions_ = nullptr;
  std::vector<Purchase> unconfirmed_;
  std::optional<Platform::Purchasing::PurchaseFailure> lastFailure_;
};

}  // namespace Kivos::Services
