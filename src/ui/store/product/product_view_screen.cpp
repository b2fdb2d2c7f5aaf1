/*
 * Runs the page of a single product: it shows the item, checks ownership and balance, takes the
 * payment and reports a refusal. Events bring in the product, the coin packs and the balance, and
 * a paid product goes out as another event for delivery. A sale runs from OnBuyClicked through
 * Purchase to Pay, which answers with an empty text for success. The selected product can change
 * while these coroutines are suspended, so a payment holds its own product, and paying_ records
 * which ids are in progress.
 */
#include "ui/store/product/product_view_screen.h"

#include "core/app_context.h"
#include "core/screen_names.h"
#include "platform/json/json.h"
#include "platform/log.h"
#include "services/store/closet_manager.h"
#include "services/store/store_service.h"
#include "services/store/wallet_service.h"
#include "ui/framework/popups/failure_message.h"
#include "ui/framework/screen_service.h"
#include "ui/store/card/timer_widget.h"

namespace Kivos::UI {
namespace {

using Services::CoinProduct;
using Services::StoreProductPtr;

// Compared as a whole with the error of a refused sale, so any difference in spacing or wording
// turns the answer into the general failure message.
constexpr auto kSoldOutAnswer = R"(Error calling StoreTransaction: 400 { "message": "Error: asset is sold out" })";
constexpr float kErrorSeconds = 3;
constexpr auto kRecheckDelay = 5s;

// The limit counts UTF-16 units, so the cut can split a surrogate pair; a leading half left at the
// end is dropped. 225 units pass unchanged, while 226 become 225 plus three dots, or 224 plus the
// dots when half a pair was dropped.
QString Shortened(const QString& description) {
  if (description.size() <= ProductViewScreen::kMaxDescriptionLength) return description;
  QString start = description.left(ProductViewScreen::kMaxDescriptionLength);
  if (start.back().isHighSurrogate()) start.chop(1);
  return start + "...";
}

bool IsOwned(const Services::StoreProduct& product) {
  return Context().ClosetManager().DoesClosetContainItemWithGuid(product.Guid);
}

}  // namespace

void ProductViewScreen::Awake() {
  // The handlers below and the later methods dereference these pointers without a check of their
  // own.
  Require({{productPreview_, "_productPreview was not set!"},
           {buyAssetButton_, "_buyAssetButton was not set!"},
           {buyCoinsWidget_, "_buyCoinsWidget was not set!"},
           {buyAssetAgainWidget_, "_buyAssetAgainWidget was not set!"},
           {assetIsTooBigWidget_, "_assetIsTooBigWidget was not set!"},
           {errorWindow_, "_errorWindow was not set!"}});
  buyAssetButton_->AddClickListener(this, [this] { OnBuyClicked(); });
  closeButton_.OnClick(this, [this] { Forget(Close()); });
  buyAssetAgainWidget_->CancelButtonPressed.Add(this, &ProductViewScreen::ReportCancel);
  buyAssetAgainWidget_->OkButtonPressed.Add(this, [this] { Forget(Purchase()); });
  buyCoinsWidget_->CoinPurchase.Add(this, [this](const CoinProduct& pack) { Forget(BuyCoins(pack)); });
  assetIsTooBigWidget_->OkButtonPressed.Add(this,
                                            [this] { buyAssetButton_->SetState(BuyAssetButtonState::AddingToCloset); });
}

void ProductViewScreen::Start() {
  Core::EventBus& bus = Context().EventBus();
  bus.Subscribe(EventTypes::ProductViewUpdateSelectedItemInfo, this, &ProductViewScreen::ShowProduct);
  bus.Subscribe(EventTypes::ProductViewSetPriceList, this, [this](const QString& json) {
    buyCoinsWidget_->LoadPrices(Json::FromPropertyJson<std::vector<CoinProduct>>(json));
  });
  bus.Subscribe(EventTypes::ProductViewSetWalletAmountValue, this, [this](float coins) {
    balance_ = WholeCoins(coins);
    buyCoinsWidget_->SetCoinAmount(*balance_);
  });
}

void ProductViewScreen::OnEnable() {
  // A balance from an earlier visit must not be compared with a price. If no balance event has
  // come by the time of a sale, Pay reads it itself.
  balance_.reset();
  errorWindow_->HideImmediate();
  buyCoinsWidget_->HideImmediate();
  buyAssetAgainWidget_->HideImmediate();
  assetIsTooBigWidget_->HideImmediate();
}

void ProductViewScreen::OnModelLoad(IModel& /*model*/) {
  Forget(RequestWallet());
}

Engine::Routine ProductViewScreen::RequestWallet() {
  // The model listens only once the fade has ended, which a slow frame can put after the wait.
  co_await WaitForSeconds(380ms);
  while (Context().ScreenService().IsTransitioning()) co_await NextFrame();
  // The model answers with the price list and balance events that Start subscribed to.
  Context().EventBus().Fire(EventTypes::ProductViewGetSelectedItem);
}

void ProductViewScreen::ShowProduct(const StoreProductPtr& product) {
  selectedStoreProduct_ = product;
  descriptionText_.SetText(Shortened(product->Description));
  buyAssetButton_->Price = product->Price;
  buyAssetButton_->IsFreeAsset = product->IsFreeItem;
  buyAssetButton_->Timer().Follow(*product);
  ShowAvailability();
}

// Later checks override earlier ones: a payment under way beats owned, owned beats sold out, and
// sold out beats the timer. A sold-out item that the user has shows Owned, and AddingToCloset
// while another copy is being paid for. A product must have been selected.
void ProductViewScreen::ShowAvailability() {
  using enum BuyAssetButtonState;
  const Services::StoreProduct& product = *selectedStoreProduct_;
  productPreview_->SetStoreProduct(product);

  BuyAssetButtonState state = product.HasTimer ? NormalWithTimer : Normal;
  if (product.IsSoldOut) state = SoldOut;
  if (IsOwned(product)) state = Owned;
  if (paying_.contains(product.Guid)) state = AddingToCloset;
  buyAssetButton_->SetState(state);
}

// Payments and deliveries can end after the page was left; their message is then dropped.
void ProductViewScreen::ShowError(const QString& message) {
  if (IsActive()) errorWindow_->Show(message, kErrorSeconds);
}

void ProductViewScreen::ShowDeliveryFailure(const QString& guid) {
  ShowError(kServiceUnavailableMessage);
  // Purchase leaves the button at AddingToCloset after a paid sale. The id has left paying_ by
  // now, so computing the state afresh releases the button, provided that this product is still
  // the one on show.
  if (selectedStoreProduct_ && selectedStoreProduct_->Guid == guid) ShowAvailability();
}

void ProductViewScreen::OnBuyClicked() {
  if (!selectedStoreProduct_) return;
  // Owning the item does not forbid a second copy: the popup asks first, and its OK button starts
  // the same Purchase.
  if (IsOwned(*selectedStoreProduct_)) return buyAssetAgainWidget_->Open();
  Forget(Purchase());
}

Task<> ProductViewScreen::Purchase() {
  // Copying the pointer ties the payment to this product even if ShowProduct selects another one
  // meanwhile.
  const StoreProductPtr product = selectedStoreProduct_;
  if (paying_.contains(product->Guid)) co_return;

  buyAssetButton_->SetState(BuyAssetButtonState::AddingToCloset);
  // Entered before the first suspension, so a second click for the same item returns at once,
  // while a different item can still be paid for.
  paying_.insert(product->Guid);
  const QString refusal = co_await Pay(product);
  paying_.remove(product->Guid);

  if (refusal.isEmpty()) {
    Context().EventBus().Fire(EventTypes::ProductViewDownloadAssetAndEquip, product->ToJson());
    co_return;
  }
  ShowError(refusal);
  // The page may show another item by now, whose button has nothing to do with this refusal.
  if (selectedStoreProduct_->Guid == product->Guid) ShowAvailability();
}

Task<QString> ProductViewScreen::Pay(StoreProductPtr product) {
  using Services::Client::Outcome;
  if (!balance_) {
    try {
      balance_ = (co_await Context().WalletService().GetBalanceAsync()).ToInt64();
    } catch (const std::exception& error) {
      LogError("The balance could not be read: " + MessageOf(error));
      co_return kServiceUnavailableMessage;
    }
  }
  // An exact match is enough: 50 coins buy an item priced 50, and 49 do not.
  if (*balance_ < product->Price) co_return "You don't have enough coins!";

  // Counted where it will be counted again: the local list lacks what was bought in another run or on another device.
  qsizetype copiesOwned = 0;
  try {
    copiesOwned = co_await CopiesAtTheBackend(product->Guid);
  } catch (const std::exception& error) {
    LogError("The closet could not be read before a sale: " + MessageOf(error));
    co_return kServiceUnavailableMessage;
  }
  const auto [sale, error] = co_await Context().WalletService().TryAssetPurchaseAsync(*product);
  switch (sale) {
    case Outcome::Done:
      // The stored figure predates the sale. With 100 coins and a price of 80, keeping it would
      // let a second sale at 80 pass the check above; emptied, it is read again.
      balance_.reset();
      co_return "";
    case Outcome::Unknown:
      co_return co_await WasSold(product->Guid, copiesOwned) ? "" : kServiceUnavailableMessage;
    case Outcome::Refused:
      break;
  }
  // A failed balance read is logged inside the call, so the refusal still gets its message.
  co_await ShowBackendBalance();
  if (error != kSoldOutAnswer) co_return kServiceUnavailableMessage;

  product->IsSoldOut = true;
  Context().StoreService().MarkSoldOut(product->Guid);  // The cards are rebuilt on the way back.
  // The store screen looks up the card with this id and refreshes it, if there is one.
  Context().EventBus().Fire(EventTypes::StoreUpdateThumbnail, product);
  co_return "Sorry, Asset is sold out!";
}

// The closet lists an id once per copy, so a list of a, b, a gives 2 for a. The list lives in the
// coroutine's frame, which keeps its address valid while the call is suspended.
Task<qsizetype> ProductViewScreen::CopiesAtTheBackend(QString guid) {
  QStringList closet;
  co_await Services::ClosetService().GetClosetAsync(&closet);
  co_return closet.count(guid);
}

Task<> ProductViewScreen::ShowBackendBalance() {
  try {
    balance_ = (co_await Context().WalletService().GetBalanceAsync()).ToInt64();
    buyCoinsWidget_->SetCoinAmount(*balance_);
  } catch (const std::exception& error) {
    LogError("The balance could not be read: " + MessageOf(error));
  }
}

// Nothing is offered for sale again before the backend has told whether this sale went through.
Task<bool> ProductViewScreen::WasSold(QString guid, qsizetype copiesOwned) {
  // Set after a failed round, so that Hide is called just when this loop had something to report.
  bool told = false;
  for (;;) {
    try {
      const qsizetype copies = co_await CopiesAtTheBackend(guid);
      // If this read fails, the count above is discarded too, and both are read again in the next
      // round.
      balance_ = (co_await Context().WalletService().GetBalanceAsync()).ToInt64();
      buyCoinsWidget_->SetCoinAmount(*balance_);
      if (told) errorWindow_->Hide();
      // Presence alone would not do, as the user may have owned the item before: with 1 copy
      // before the sale, 2 now mean sold and 1 means not sold.
      co_return copies > copiesOwned;
    } catch (const std::exception& error) {
      LogError("Whether the sale went through cannot be told yet: " + MessageOf(error));
    }
    // It stays until the question is settled.
    if (IsActive()) errorWindow_->Show(kServiceUnavailableMessage, 0);
    told = true;
    // The wait stands after the handler because C++ allows no co_await inside a catch block.
    co_await Delay(kRecheckDelay);
  }
}

Task<> ProductViewScreen::BuyCoins(CoinProduct pack) {
  const Services::CoinPurchaseResult result = co_await Context().WalletService().TryCoinPurchaseAsync(pack);
  if (result.Failed) {
    ShowError(kServiceUnavailableMessage);
    // The deposit may have been made all the same: what is shown, and what the coin check uses, is the backend's.
    try {
      balance_ = (co_await Context().WalletService().GetBalanceAsync()).ToInt64();
      buyCoinsWidget_->SetCoinAmount(*balance_);
    } catch (const std::exception& error) {
      // An empty balance makes Pay ask the backend, where an outdated one would be compared with
      // the price.
      balance_.reset();
      LogError("The balance could not be read: " + MessageOf(error));
    }
  }
  // A result can be false without Failed being set; it then ends here with no message.
  if (!result) co_return;
  // An empty balance stays empty, since adding a pack to an unknown amount would give a wrong
  // total.
  if (balance_) *balance_ += pack.TotalCoins();
  buyCoinsWidget_->IncreaseCoinAmount(pack);
}

void ProductViewScreen::ReportCancel() {
  if (!selectedStoreProduct_) return;
  Context().EventBus().Fire(EventTypes::AssetPurchasedCancel, selectedStoreProduct_->ToJson());
}

Task<> ProductViewScreen::Close() {
  ReportCancel();
  // Zero selects the store's still look with its old scroll position. It is fired before the
  // transition, so the list is in place when the store appears.
  Context().EventBus().Fire(EventTypes::StoreSetAnimationType, 0.0f);
  co_await Context().ScreenService().TransitionTo(ScreenNames::StoreScreen, TransitionType::None);
}

}  // namespace Kivos::UI
