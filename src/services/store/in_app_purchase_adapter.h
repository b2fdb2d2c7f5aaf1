#pragma once

#include <QObject>
#include <QPointer>
#include <optional>
#include <vector>

#include "platform/purchasing/product.h"
#include "platform/task.h"
#include "services/store/in_app_purchase_store_listener.h"

namespace Kivos::Services {

/// The platform's store as tasks. Both tasks fail while purchasing is not initialised.
class IPurchaseAdapter {
 public:
  using Product = Platform::Purchasing::Product;
  using Purchase = Platform::Purchasing::Purchase;
  using PurchaseFailure = Platform::Purchasing::PurchaseFailure;

  virtual ~IPurchaseAdapter() = default;

  virtual Task<std::vector<Product>> GetAllProductsAsync() = 0;
  /// True once it is paid for: the purchase is then the last of `Unconfirmed`. False when it is declined or
  /// cancelled, and at once while another purchase is pending.
  virtual Task<bool> TryPurchaseAsync(QString productId, QString buyer) = 0;
  /// Why the last purchase that yielded false was not paid for.
  virtual std::optional<PurchaseFailure> LastFailure() const = 0;

  /// What was paid for, in this run or an earlier one, and not yet handed to its buyer.
  virtual std::vector<Purchase> Unconfirmed() const = 0;
  /// Consumes a purchase, after its buyer has the goods.
  virtual void Confirm(const Purchase& purchase) = 0;
};

/// Puts an `InAppPurchaseStoreListener` into the scene and turns its callbacks into results.
class InAppPurchaseAdapter : public QObject, public IPurchaseAdapter {
 public:
  InAppPurchaseAdapter();

  Task<std::vector<Product>> GetAllProductsAsync() override;
  Task<bool> TryPurchaseAsync(QString productId, QString buyer) override;
  std::optional<PurchaseFailure> LastFailure() const override { return lastFailure_; }
  std::vector<Purchase> Unconfirmed() const override;
  void Confirm(const Purchase& purchase) override;

 private:
  InAppPurchaseStoreListener& InitializedListener() const;
  void OnPurchase(bool paid);

  QPointer<InAppPurchaseStoreListener> listener_;
  std::optional<Completion<bool>> pending_;
  std::optional<PurchaseFailure> lastFailure_;
};

}  // namespace Kivos::Services
