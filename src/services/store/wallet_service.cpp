#include "services/store/wallet_service.h"

#include <algorithm>

#include "core/app_context.h"
#include "platform/log.h"
#include "services/accounts/account_service.h"

namespace Kivos::Services {
namespace {

using Platform::Purchasing::PurchaseFailure;

std::optional<QString> SignedInUser() {
  return Context().AccountService().KivosUserId();
}

}  // namespace

WalletService::WalletService() {
  // However a user signs in, a change of screen follows.
  Context().EventBus().Subscribe(EventTypes::ScreenView, this, &WalletService::OnScreenView);
}

Task<Decimal> WalletService::GetBalanceAsync() {
  // Taking turns with deposits keeps a screen from hearing of a pack twice: in a balance, and then as a success.
  const auto turn = co_await walletTurns_.Turn();
  const std::optional<QString> user = SignedInUser();
  const std::optional<Decimal> coins = co_await CoinsOf(user);
  if (user && coins) Settle(*user, *coins);
  co_return coins.value_or(0);
}

Task<std::vector<CoinProduct>> WalletService::GetCoinsCollectionAsync() {
  const auto products = co_await inAppPurchaseAdapter_.GetAllProductsAsync();
  co_return std::vector<CoinProduct>(products.begin(), products.end());
}

Task<StoreTransactionResult> WalletService::TryAssetPurchaseAsync(StoreProduct storeProduct) {
  const std::optional<QString> buyer = SignedInUser();
  const auto turn = co_await changeTurns_.Turn();
  try {
    if (buyer) co_await SettleFirst(*buyer);
  } catch (const std::exception& error) {
    const QString refusal = "A coin deposit is still to be settled: " + MessageOf(error);
    LogError("Store Transaction Failed: " + refusal);
    co_return {Client::Outcome::Refused, refusal};
  }
  // The one who tapped signed out while it waited: the next user did not ask to buy it.
  if (SignedInUser() != buyer) {
    const QString refusal = "Another user signed in before it was bought";
    LogError("Store Transaction Failed: " + refusal);
    co_return {Client::Outcome::Refused, refusal};
  }
  try {
    co_await storeApi_.StoreTransactionAsync(
        Model::StoreInput{Model::StoreInput::OperationEnum::PurchaseAsset, storeProduct.Guid, buyer});
    co_return {};
  } catch (const std::exception& error) {
    LogError("Store Transaction Failed: " + MessageOf(error));
    co_return {Client::OutcomeOf(error), MessageOf(error)};
  }
}

Task<CoinPurchaseResult> WalletService::TryCoinPurchaseAsync(CoinProduct coinProduct) {
  const int grants = Context().AccountService().AuthClient().GrantCount();
  QString buyer;
  try {
    buyer = co_await SignedInBuyer();
  } catch (const std::exception& error) {
    // Nothing is paid for that could not be credited to the one who paid.
    LogError("Coin Purchase Failed: the buyer is not known: " + MessageOf(error));
    co_return {.Failed = true};
  }
  // The one who tapped signed out while it was asked who pays: the next user did not ask to buy it.
  if (Context().AccountService().AuthClient().GrantCount() != grants) {
    LogError("Coin Purchase Failed: another user signed in before it was paid for");
    co_return {.Failed = true};
  }
  if (!co_await inAppPurchaseAdapter_.TryPurchaseAsync(coinProduct.DefinitionId, buyer)) {
    LogInfo("Coin Purchase Failed");
    const auto failure = inAppPurchaseAdapter_.LastFailure();
    co_return {.Failed = failure != PurchaseFailure::UserCancelled && failure != PurchaseFailure::PurchasePending};
  }
  const bool deposited = co_await Deposit(inAppPurchaseAdapter_.Unconfirmed().back());
  co_return {.Deposited = deposited, .Failed = !deposited};
}

void WalletService::OnScreenView(const QString& /*screenName*/) {
  Forget(DepositUnconfirmed());
}

Task<QString> WalletService::SignedInBuyer() {
  const int grants = Context().AccountService().AuthClient().GrantCount();
  if (buyer_ && buyer_->first == grants) co_return buyer_->second;
  // Taps in quick succession share one question, and go on in the order that they came: asked apart, the answers
  // could come back the other way round, and the later tap's purchase was the one made.
  co_return co_await buyerLookups_.Join(grants, [this] { return LookUpBuyer(); });
}

Task<QString> WalletService::LookUpBuyer() {
  Auth& auth = Context().AccountService().AuthClient();
  const int grants = auth.GrantCount();
  const Identity::TextPairs attributes = co_await auth.GetUserAttributes();
  // After another sign-in the answer names whoever was signed in before.
  if (auth.GrantCount() != grants) co_return co_await SignedInBuyer();
  const auto sub = std::ranges::find(attributes, QString("sub"), &std::pair<QString, QString>::first);
  if (sub == attributes.end() || sub->second.isEmpty()) throw Error("The identity provider names no user");
  buyer_.emplace(grants, sub->second);
  co_return sub->second;
}

// Earlier versions named the backend user as the buyer, or nobody when none was known yet; a pack of nobody's goes
// to the first who signs in.
Task<bool> WalletService::IsDueToSignedInUser(Purchase purchase) {
  if (purchase.Buyer.isEmpty() || purchase.Buyer == SignedInUser()) co_return true;
  co_return purchase.Buyer == co_await SignedInBuyer();
}

Task<> WalletService::DepositUnconfirmed() {
  if (SignedInUser().value_or("").isEmpty()) co_return;
  for (const auto& purchase : inAppPurchaseAdapter_.Unconfirmed()) {
    try {
      if (co_await IsDueToSignedInUser(purchase)) co_await Deposit(purchase);
    } catch (const std::exception& error) {
      LogInfo("The coin packs that wait cannot be told apart yet: " + MessageOf(error));
      co_return;
    }
  }
}

Task<bool> WalletService::Deposit(Purchase purchase) {
  const auto change = co_await changeTurns_.Turn();
  const auto turn = co_await walletTurns_.Turn();
  const auto isWaiting = [&] {
    return std::ranges::any_of(inAppPurchaseAdapter_.Unconfirmed(),
                               [&](const Purchase& other) { return other.TransactionId == purchase.TransactionId; });
  };
  if (!isWaiting()) co_return true;  // deposited meanwhile

  SentDeposit sent;
  std::optional<Client::Outcome> failure;
  try {
    // Someone else may have signed in while it waited for its turn.
    if (!co_await IsDueToSignedInUser(purchase)) co_return false;
    // A pack bought before the backend's user id was known is deposited once it is, and never for nobody.
    const QString user = co_await Context().AccountService().GetUserId();
    if (user.isEmpty()) throw Error("The backend's user id is not known");
    // The reading settles an earlier try of this pack, or of another, whose outcome is unknown; and this one is
    // settled against it.
    const Decimal before = co_await KnownCoinsOf(user);
    Settle(user, before);
    if (!isWaiting()) co_return true;
    sent = {purchase.TransactionId, user, before, CoinProduct(purchase.Item).TotalCoins()};
    sentDeposits_.Add(sent);
    try {
      co_await walletApi_.DepositCoinsAsync(Model::WalletInput{sent.Amount}, user);
    } catch (const std::exception& error) {
      LogInfo("Wallet Deposit Failed: " + MessageOf(error));
      failure = Client::OutcomeOf(error);
    }
  } catch (const std::exception& error) {
    LogInfo("Wallet Deposit Failed: " + MessageOf(error));
    co_return false;
  }

  if (!failure) {
    Confirm(purchase);
    co_return true;
  }
  if (failure == Client::Outcome::Refused) {
    sentDeposits_.Remove(sent.TransactionId);
    co_return false;
  }
  // Never sent again to find out: the backend would credit it again.
  try {
    Settle(sent.UserId, co_await KnownCoinsOf(sent.UserId));
  } catch (const std::exception& error) {
    LogInfo("A deposit whose outcome is unknown waits for the wallet to tell: " + MessageOf(error));
  }
  co_return !isWaiting();
}

Task<std::optional<Decimal>> WalletService::CoinsOf(std::optional<QString> user) {
  const auto wallet = co_await walletApi_.GetWalletAsync(user);
  co_return wallet ? wallet->Coins : std::nullopt;
}

Task<Decimal> WalletService::KnownCoinsOf(QString user) {
  const std::optional<Decimal> coins = co_await CoinsOf(user);
  if (!coins) throw Error("The wallet's answer gives no balance");
  co_return *coins;
}

std::vector<std::pair<SentDeposit, WalletService::Purchase>> WalletService::Unsettled(const QString& user) const {
  const std::vector<Purchase> waiting = inAppPurchaseAdapter_.Unconfirmed();
  std::vector<std::pair<SentDeposit, Purchase>> unsettled;
  for (const SentDeposit& sent : sentDeposits_.Of(user)) {
    // One whose pack is not waiting is over: the pack has been confirmed.
    const auto purchase = std::ranges::find(waiting, sent.TransactionId, &Purchase::TransactionId);
    if (purchase != waiting.end()) unsettled.emplace_back(sent, *purchase);
  }
  return unsettled;
}

void WalletService::Settle(const QString& user, const Decimal& balance) {
  for (const auto& [sent, purchase] : Unsettled(user)) {
    if (sent.IsMadeIn(balance)) {
      LogInfo("The wallet shows a deposit whose outcome was unknown made: " + sent.TransactionId);
      Confirm(purchase);
    } else {
      LogInfo("The wallet shows a deposit whose outcome was unknown not made, and its pack waits: " +
              sent.TransactionId);
      sentDeposits_.Remove(sent.TransactionId);
    }
  }
}

Task<> WalletService::SettleFirst(QString user) {
  if (Unsettled(user).empty()) co_return;
  const auto turn = co_await walletTurns_.Turn();
  Settle(user, co_await KnownCoinsOf(user));
}

void WalletService::Confirm(const Purchase& purchase) {
  inAppPurchaseAdapter_.Confirm(purchase);
  sentDeposits_.Remove(purchase.TransactionId);
}

}  // namespace Kivos::Services
