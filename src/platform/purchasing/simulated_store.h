#pragma once

#include <QObject>
#include <optional>
#include <vector>

#include "platform/purchasing/purchasing.h"

namespace Kivos::Platform::Purchasing {

/// A store that takes no money. Like a real one it sells one thing at a time and remembers each purchase, in
/// "SimulatedStore.json" of the persistent-data folder, until the app confirms it. A confirmation that cannot be
/// written is kept in memory and written with the next purchase, or on the way down.
class SimulatedStore : public QObject, private IStoreController, private IExtensionProvider, private IAppleExtensions {
 public:
  SimulatedStore(IStoreListener& listener, const std::vector<ProductDefinition>& catalog);
  ~SimulatedStore() override;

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
  void SaveConfirmations();

  IStoreListener& listener_;
  QString path_;
  std::vector<Product> products_;
  std::vector<Purchase> unconfirmed_;
  bool selling_ = false;
  /// A confirmation is known here but not yet on disk.
  bool confirmationUnsaved_ = false;
};

}  // namespace Kivos::Platform::Purchasing
