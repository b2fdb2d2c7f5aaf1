#include "services/store/wallet_service.h"

#include <algorithm>

#include "core/app_context.h"
#include "platform/log.h"
#include "services/accounts/account_service.h"

namespace Kivos::Services {
namespace {

std::optional<QString> SignedInUser() {
  return Context().AccountService().KivosUserId();
}

// A pack that was bought with nobody signed in goes to the first who is.
bool IsDueToSignedInUser(const IPurchaseAdapter::Purchase& purchase) {
  return purchase.Buyer.isEmpty() || purchase.Buyer == SignedInUser();
}

}  // namespace

WalletService::WalletService() {
  // However a user signs in, a change of screen follows.
  Context().EventBus().Subscribe(EventTypes::ScreenView, this, &WalletService::OnScreenView);
}

Task<Decimal> WalletService::GetBalanceAsync() {
  co_await DepositUnconfirmed();
  // Taking turns with deposits keeps a screen from hearing of a pack twice: in a balance, and then as a success.
  const auto turn = co_await walletTurns_.Turn();
  const auto wallet = co_await walletApi_.GetWalletAsync(SignedInUser());
  co_return wallet ? wallet->Coins.value_or(0) : 0;
}

Task<std::vector<CoinProduct>> WalletService::GetCoinsCollectionAsync() {
  const auto products = co_await inAppPurchaseAdapter_.GetAllProductsAsync();
  co_return std::vector<CoinProduct>(products.begin(), products.end());
}

Task<QString> WalletService::TryAssetPurchaseAsync(StoreProduct storeProduct) {
  try {
    co_await storeApi_.StoreTransactionAsync(
        Model::StoreInput{Model::StoreInput::OperationEnum::PurchaseAsset, storeProduct.Guid, SignedInUser()});
    co_return "";
  } catch (const std::exception& error) {
    LogError("Store Transaction Failed: " + MessageOf(error));
    co_return MessageOf(error);
  }
}

Task<bool> WalletService::TryCoinPurchaseAsync(CoinProduct coinProduct) {
  if (!co_await inAppPurchaseAdapter_.TryPurchaseAsync(coinProduct.DefinitionId, SignedInUser().value_or(""))) {
    LogInfo("Coin Purchase Failed");
    co_return false;
  }
  co_return co_await Deposit(inAppPurchaseAdapter_.Unconfirmed().back());
}

void WalletService::OnScreenView(const QString& /*screenName*/) {
  Forget(DepositUnconfirmed());
}

Task<> WalletService::DepositUnconfirmed() {
  if (SignedInUser().value_or("").isEmpty()) co_return;
  for (const auto& purchase : inAppPurchaseAdapter_.Unconfirmed()) {
    if (IsDueToSignedInUser(purchase)) co_await Deposit(purchase);
  }
}

Task<bool> WalletService::Deposit(IPurchaseAdapter::Purchase purchase) {
  const auto turn = co_await walletTurns_.Turn();
  const bool depositedMeanwhile = std::ranges::none_of(inAppPurchaseAdapter_.Unconfirmed(), [&](const auto& other) {
    return other.TransactionId == purchase.TransactionId;
  });
  if (depositedMeanwhile) co_return true;
  // Someone else may have signed in while it waited for its turn.
  if (!IsDueToSignedInUser(purchase)) co_return false;

  try {
    const Decimal amount = CoinProduct(purchase.Item).TotalCoins();
    co_await walletApi_.DepositCoinsAsync(Model::WalletInput{amount}, SignedInUser());
  } catch (const std::exception& error) {
    LogInfo("Wallet Deposit Failed: " + MessageOf(error));
    co_return false;
  }
  inAppPurchaseAdapter_.Confirm(purchase);
  co_return true;
}

}  // namespace Kivos::Services
