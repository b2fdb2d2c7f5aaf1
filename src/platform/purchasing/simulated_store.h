#pragma once

#include <QObject>
#include <optional>
#include <vector>

#include "platform/purchasing/purchasing.h"

namespace Kivos::Platform::Purchasing {

/// A store that takes no money. Like a real one it sells one thing at a time and remembers each purchase, in
/// "SimulatedStore.json" of the persistent-data folder, until the app confirms it.
class SimulatedStore : public QObject, private IStoreController, private IExtensionProvider, private IAppleExtensions {
 public:
  SimulatedStore(IStoreListener& listener, const std::vector<ProductDefinition>& catalog);

 private:
  const std::vector<Product>& Products() const override { return products_; }
  void InitiatePurchase(const QString& productId, const QString& buyer) override;
  void ConfirmPendingPurchase(const Purchase& purchase) override;
  IAppleExtensions& Apple() override { return *this; }
  void RegisterPurchaseDeferredListener(std::function<void(const Product&)> /*listener*/) override {}
  void RestoreTransactions(std::function<void(bool)> done) override { done(true); }

  void Connect();
  Task<> Sell(Product product, QString buyer);
  void Deliver(const Purchase& purchase);
  void LoadUnconfirmed();
  void Save(const std::vector<Purchase>& unconfirmed) const;

  IStoreListener& listener_;
  QString path_;
  std::vector<Product> products_;
  std::vector<Purchase> unconfirmed_;
  bool selling_ = false;
};

}  // namespace Kivos::Platform::Purchasing
