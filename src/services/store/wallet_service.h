#pragma once

#include <QObject>
#include <optional>
#include <utility>
#include <vector>

#include "backend/api/store_api.h"
#include "backend/api/wallet_api.h"
#include "backend/client/outcome.h"
#include "platform/task.h"
#include "platform/task_queue.h"
#include "services/store/coin_product.h"
#include "services/store/in_app_purchase_adapter.h"
#include "services/store/store_product.h"

namespace Kivos::Services {

/// How a store transaction ended. After `Unknown` the backend is to be asked whether the sale was made.
struct StoreTransactionResult {
  Client::Outcome Sale = Client::Outcome::Done;
  /// "" for a sale made, else the error's message as the backend client words it.
  QString Error;
};

/// How a coin-pack purchase ended. True when the pack was paid for and its coins deposited.
struct CoinPurchaseResult {
  bool Deposited = false;
  /// Something the user should hear of: the store could not sell the pack, or its coins are still to come.
  bool Failed = false;
  explicit operator bool() const { return Deposited; }
};

/// The store's money side: the signed-in user's coins, buying items with them, and buying more of them.
///
/// A coin pack belongs to whoever was signed in to the identity provider when it was bought. It is confirmed to the
/// platform's store only after its coins are deposited. Until then it is tried again, in this run or a later one,
/// whenever its buyer changes screen or reads the balance. The backend cannot tell a repeated deposit from a new
/// one, nor be asked about one, so a deposit whose outcome is unknown (its answer lost, a 5xx, a time-out) is
/// credited twice if it was made; none is ever lost.
class WalletService : public QObject {
 public:
  /// Starts in-app purchasing. Needs the context's event bus and account service.
  WalletService();

  /// Deposits the packs that wait for it first.
  Task<Decimal> GetBalanceAsync();
  /// What the wallet holds now, with no deposit made first: for showing after a deposit that failed.
  Task<Decimal> ReadBalanceAsync();
  Task<std::vector<CoinProduct>> GetCoinsCollectionAsync();

  /// Never fails.
  Task<StoreTransactionResult> TryAssetPurchaseAsync(StoreProduct storeProduct);
  /// Fails only if purchasing is not initialised.
  Task<CoinPurchaseResult> TryCoinPurchaseAsync(CoinProduct coinProduct);

 private:
  void OnScreenView(const QString& screenName);
  /// The identity provider's id of the signed-in user. Fails when it cannot be asked.
  Task<QString> SignedInBuyer();
  Task<bool> IsDueToSignedInUser(IPurchaseAdapter::Purchase purchase);
  Task<> DepositUnconfirmed();
  Task<bool> Deposit(IPurchaseAdapter::Purchase purchase);

  Api::StoreApi storeApi_;
  Api::WalletApi walletApi_;
  InAppPurchaseAdapter inAppPurchaseAdapter_;
  TaskQueue walletTurns_;
  /// The last answer to `SignedInBuyer`, and the identity session's grant count when it came.
  std::optional<std::pair<int, QString>> buyer_;
};

}  // namespace Kivos::Services
