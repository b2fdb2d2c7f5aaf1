#pragma once

#include <QObject>
#include <optional>
#include <vector>

#include "backend/api/store_api.h"
#include "backend/api/wallet_api.h"
#include "platform/task.h"
#include "platform/task_queue.h"
#include "services/store/coin_product.h"
#include "services/store/in_app_purchase_adapter.h"
#include "services/store/store_product.h"

namespace Kivos::Services {

/// The store's money side: the signed-in user's coins, buying items with them, and buying more of them.
///
/// A coin pack is confirmed to the platform's store only after its coins are deposited. Until then it is tried
/// again, in this run or a later one, whenever its buyer changes screen or reads the balance. The backend cannot
/// tell a repeated deposit from a new one, so a deposit whose answer is lost is credited twice; none is ever lost.
class WalletService : public QObject {
 public:
  /// Starts in-app purchasing. Needs the context's event bus and account service.
  WalletService();

  Task<Decimal> GetBalanceAsync();
  Task<std::vector<CoinProduct>> GetCoinsCollectionAsync();

  /// Never fails: yields "" on success, else the error's message as the backend client words it.
  Task<QString> TryAssetPurchaseAsync(StoreProduct storeProduct);
  /// True when the pack was both paid for and deposited. Fails only if purchasing is not initialised.
  Task<bool> TryCoinPurchaseAsync(CoinProduct coinProduct);

 private:
  void OnScreenView(const QString& screenName);
  Task<> DepositUnconfirmed();
  Task<bool> Deposit(IPurchaseAdapter::Purchase purchase);

  Api::StoreApi storeApi_;
  Api::WalletApi walletApi_;
  InAppPurchaseAdapter inAppPurchaseAdapter_;
  TaskQueue walletTurns_;
};

}  // namespace Kivos::Services
