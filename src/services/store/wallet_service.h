#pragma once

#include <QObject>
#include <optional>
#include <utility>
#include <vector>

#include "backend/api/store_api.h"
#include "backend/api/wallet_api.h"
#include "backend/client/outcome.h"
#include "platform/shared_tasks.h"
#include "platform/task.h"
#include "platform/task_queue.h"
#include "services/store/coin_product.h"
#include "services/store/in_app_purchase_adapter.h"
#include "services/store/sent_deposits.h"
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
/// platform's store only once the wallet has its coins, and until then deposited again, in this run or a later one,
/// when its buyer changes screen; a read of the balance never deposits. The backend's deposits carry no id, so one
/// whose outcome is unknown (its answer lost, a 5xx, a time-out) is settled by the wallet: read just before it and
/// after it, it shows the pack made or not. Until a read can tell, in this run or a later one, nothing is deposited
/// or sold for that user, as either would move the balance that tells.
class WalletService : public QObject {
 public:
  /// Starts in-app purchasing. Needs the context's event bus and account service.
  WalletService();

  /// What the wallet holds. The reading also settles a deposit whose outcome was unknown.
  Task<Decimal> GetBalanceAsync();
  Task<std::vector<CoinProduct>> GetCoinsCollectionAsync();

  /// Never fails.
  Task<StoreTransactionResult> TryAssetPurchaseAsync(StoreProduct storeProduct);
  /// Fails only if purchasing is not initialised.
  Task<CoinPurchaseResult> TryCoinPurchaseAsync(CoinProduct coinProduct);

 private:
  using Purchase = IPurchaseAdapter::Purchase;

  void OnScreenView(const QString& screenName);
  /// The identity provider's id of the signed-in user. Fails when it cannot be asked.
  Task<QString> SignedInBuyer();
  /// The same, asked of the identity provider.
  Task<QString> LookUpBuyer();
  Task<bool> IsDueToSignedInUser(Purchase purchase);
  Task<> DepositUnconfirmed();
  /// True once the wallet has the pack's coins, whether this deposit or an earlier one put them there.
  Task<bool> Deposit(Purchase purchase);
  /// The balance in the answer, if it gives one. Takes no turn.
  Task<std::optional<Decimal>> CoinsOf(std::optional<QString> user);
  /// The same, for settling: an answer without a balance fails.
  Task<Decimal> KnownCoinsOf(QString user);
  /// The user's deposits of packs that wait, whose outcome is not known yet.
  std::vector<std::pair<SentDeposit, Purchase>> Unsettled(const QString& user) const;
  /// Settles them by what the wallet holds now: a pack whose coins are in is confirmed, any other waits.
  void Settle(const QString& user, const Decimal& balance);
  /// Before a change of the user's wallet. Fails when there is a deposit to settle and the wallet cannot tell.
  Task<> SettleFirst(QString user);
  void Confirm(const Purchase& purchase);

  Api::StoreApi storeApi_;
  Api::WalletApi walletApi_;
  InAppPurchaseAdapter inAppPurchaseAdapter_;
  SentDeposits sentDeposits_;
  /// Held by a read and by a deposit, which reads before and after it.
  TaskQueue walletTurns_;
  /// Held by a sale and by a deposit, so that neither moves the balance that settles the other.
  TaskQueue changeTurns_;
  /// The last answer to `SignedInBuyer`, and the identity session's grant count when it came.
  std::optional<std::pair<int, QString>> buyer_;
  /// The question of `SignedInBuyer` that is being asked, by the grant count when it was.
  SharedTasks<int, QString> buyerLookups_;
};

}  // namespace Kivos::Services
