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
  co_await DepositUnconfirmed();
  co_return co_await ReadBalanceAsync();
}

Task<Decimal> WalletService::ReadBalanceAsync() {
  // Taking turns with deposits keeps a screen from hearing of a pack twice: in a balance, and then as a success.
  const auto turn = co_await walletTurns_.Turn();
  const auto wallet = co_await walletApi_.GetWalletAsync(SignedInUser());
  co_return wallet ? wallet->Coins.value_or(0) : 0;
}

Task<std::vector<CoinProduct>> WalletService::GetCoinsCollectionAsync() {
  const auto products = co_await inAppPurchaseAdapter_.GetAllProductsAsync();
  co_return std::vector<CoinProduct>(products.begin(), products.end());
}

Task<StoreTransactionResult> WalletService::TryAssetPurchaseAsync(StoreProduct storeProduct) {
  try {
    co_await storeApi_.StoreTransactionAsync(
        Model::StoreInput{Model::StoreInput::OperationEnum::PurchaseAsset, storeProduct.Guid, SignedInUser()});
    co_return {};
  } catch (const std::exception& error) {
    LogError("Store Transaction Failed: " + MessageOf(error));
    co_return {Client::OutcomeOf(error), MessageOf(error)};
  }
}

Task<CoinPurchaseResult> WalletService::TryCoinPurchaseAsync(CoinProduct coinProduct) {
  QString buyer;
  try {
    buyer = co_await SignedInBuyer();
  } catch (const std::exception& error) {
    // Nothing is paid for that could not be credited to the one who paid.
    LogError("Coin Purchase Failed: the buyer is not known: " + MessageOf(error));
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
  Auth& auth = Context().AccountService().AuthClient();
  const int grants = auth.GrantCount();
  if (buyer_ && buyer_->first == grants) co_return buyer_->second;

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
Task<bool> WalletService::IsDueToSignedInUser(IPurchaseAdapter::Purchase purchase) {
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

Task<bool> WalletService::Deposit(IPurchaseAdapter::Purchase purchase) {
  const auto turn = co_await walletTurns_.Turn();
  const bool depositedMeanwhile = std::ranges::none_of(inAppPurchaseAdapter_.Unconfirmed(), [&](const auto& other) {
    return other.TransactionId == purchase.TransactionId;
  });
  if (depositedMeanwhile) co_return true;
  try {
    // Someone else may have signed in while it waited for its turn.
    if (!co_await IsDueToSignedInUser(purchase)) co_return false;
    // A pack bought before the backend's user id was known is deposited once it is, and never for nobody.
    const QString user = co_await Context().AccountService().GetUserId();
    if (user.isEmpty()) throw Error("The backend's user id is not known");
    const Decimal amount = CoinProduct(purchase.Item).TotalCoins();
    co_await walletApi_.DepositCoinsAsync(Model::WalletInput{amount}, user);
  } catch (const std::exception& error) {
    LogInfo("Wallet Deposit Failed: " + MessageOf(error));
    // It waits all the same: the backend's deposits carry no id, so none can be looked up.
    if (Client::OutcomeOf(error) == Client::Outcome::Unknown)
      LogInfo("The deposit may have been made, and its coins may come twice");
    co_return false;
  }
  inAppPurchaseAdapter_.Confirm(purchase);
  co_return true;
}

}  // namespace Kivos::Services
