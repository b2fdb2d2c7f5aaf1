/*
 * Shows the store: a header that slides and fades in, and a scrolling list of product cards. Awake
 * checks the parts and wires the clicks, Start subscribes to the events, and FetchItems asks the
 * model for data that comes back through them. A new product list replaces the cards, which a
 * cancellable routine builds. advancedAnimation_ chooses between sliding the list in and showing
 * it where it was left; leaving the screen sets it to sliding, and an event can change that before
 * the return.
 */
#include "ui/store/store_screen.h"

#include <algorithm>
#include <utility>

#include "avatar/avatar_definition_manager.h"
#include "core/app_context.h"
#include "core/screen_names.h"
#include "engine/canvas/template.h"
#include "engine/canvas/tween.h"
#include "platform/log.h"
#include "services/store/store_service.h"
#include "services/store/wallet_service.h"
#include "ui/framework/popups/failure_message.h"
#include "ui/framework/screen_service.h"
#include "ui/framework/widgets/kivos_button.h"
#include "ui/store/card/thumbnail_widget.h"

namespace Kivos::UI {
namespace {

using Services::CoinProduct;
using Services::StoreProductList;

// The header parts wait at these offsets until AnimateHeader moves them to their default
// positions.
constexpr QPointF kCloseButtonInitialPosition{211.59, -24.58};
constexpr QPointF kCoinAmountInitialPosition{-263.63, -24.58};
constexpr QPointF kListBelowScreen{0, -1000};
constexpr Engine::Seconds kAnimationDuration{0.25};
constexpr int kFirstElementOffset = 40;
constexpr int kCardsDestroyedPerFrame = 10;
constexpr float kErrorSeconds = 3;

}  // namespace

void StoreScreen::Awake() {
  Require({{closeButton_, "_closeButton was not set!"},
           {shopLogo_, "_shopLogo was not set!"},
           {content_, "_content was not set!"},
           {buyCoinsWidget_, "_buyCoinsWidget was not set!"},
           {scrollViewRect_, "_scrollViewRect was not set!"},
           {errorWindow_, "_errorWindow was not set!"}});
  // The cast looks across from the item to the interface at run time and gives null when the item
  // does not implement it.
  coinAmount_ = dynamic_cast<ICoinAmount*>(static_cast<QQuickItem*>(coinAmountObject_));
  if (!coinAmount_) throw Error("No objects found that implements ICoinAmount");
  // With no button among the descendants, value(0) gives null, which the next check reports.
  const Engine::ButtonRef coinButton = Engine::Descendants<KivosButton>(coinAmountObject_).value(0);
  Require(
      {{coinButton, "_coinAmountObject doesn't contain Button"}, {backgroundImage_, "_backgroundImage was not set!"}});

  closeButton_.OnClick(this, [this] { Forget(Close()); });
  coinButton.OnClick(this, [this] { buyCoinsWidget_->Open(); });
  buyCoinsWidget_->CoinPurchase.Add(this, [this](const CoinProduct& pack) { Forget(BuyCoins(pack)); });
  ResetHeader();
}

void StoreScreen::Start() {
  Core::EventBus& bus = Context().EventBus();
  bus.Subscribe(EventTypes::StoreItemsReceived, this, &StoreScreen::OnItemsReceived);
  bus.Subscribe(EventTypes::StoreUpdateThumbnail, this, &StoreScreen::OnUpdateThumbnail);
  bus.Subscribe(EventTypes::StoreSetAnimationType, this, &StoreScreen::OnAnimationType);
  bus.Subscribe(EventTypes::StoreSetWalletAmountValue, this,
                [this](float coins) { coinAmount_->SetAmount(WholeCoins(coins)); });
  bus.Subscribe(EventTypes::StoreSetPriceList, this,
                [this](const std::vector<CoinProduct>& packs) { buyCoinsWidget_->LoadPrices(packs); });
  bus.Subscribe(EventTypes::StoreSetPreviousScreen, this, [this](const QString& name) { previousScreenName_ = name; });
}

void StoreScreen::OnEnable() {
  buyCoinsWidget_->HideImmediate();
  errorWindow_->HideImmediate();
  Forget(AnimateHeader());
}

void StoreScreen::OnDisable() {
  // Saved before ResetHeader, which scrolls the list to its top because the flag is true by then.
  scrollPositionWhenLeft_ = scrollRect_.Position();
  advancedAnimation_ = true;
  ResetHeader();
}

void StoreScreen::OnModelLoad(IModel& /*model*/) {
  Forget(FetchItems());
}

Engine::Routine StoreScreen::FetchItems() {
  // The test follows the wait, so at least 100 ms pass even on an enabled screen, and a disabled
  // one is looked at again every 100 ms.
  do {
    co_await Delay(100ms);  // The model listens only once the transition has ended.
  } while (!Enabled());
  Context().EventBus().Fire(EventTypes::StoreFetchItems);
}

void StoreScreen::ResetHeader() {
  for (const Engine::ItemRef& item : {Engine::ItemRef(closeButton_), shopLogo_, coinAmountObject_}) {
    // A tween still running would go on overwriting the alpha and position set here.
    Engine::StopTweens(item);
    item.SetAlpha(0);
  }
  closeButton_.SetAnchoredPosition(kCloseButtonInitialPosition);
  coinAmountObject_.SetAnchoredPosition(kCoinAmountInitialPosition);
  ApplyListLook();
}

// For the animated entry the background is clear and the list lies below the screen, scrolled to
// its top. Otherwise the background is opaque and the list rests at the position saved by
// OnDisable.
void StoreScreen::ApplyListLook() {
  Engine::StopTweens(backgroundImage_);
  Engine::StopTweens(scrollViewRect_);
  backgroundImage_.SetAlpha(advancedAnimation_ ? 0 : 1);
  scrollViewRect_.SetAnchoredPosition(advancedAnimation_ ? kListBelowScreen : QPointF());
  scrollRect_.SetPosition(advancedAnimation_ ? QPointF() : scrollPositionWhenLeft_);
}

void StoreScreen::OnAnimationType(float type) {
  advancedAnimation_ = type != 0;
  // Applied at once, as the event can arrive after OnDisable has already prepared the animated
  // look.
  ApplyListLook();
}

Engine::Routine StoreScreen::AnimateHeader() {
  using namespace Engine;
  co_await WaitForSeconds(330ms);
  Forget(TweenAnchoredPosition(closeButton_, kCloseButtonDefaultPosition, kAnimationDuration, QEasingCurve::OutSine));
  Forget(
      TweenAnchoredPosition(coinAmountObject_, kCoinAmountDefaultPosition, kAnimationDuration, QEasingCurve::OutSine));
  for (const ItemRef& item : {ItemRef(closeButton_), shopLogo_, coinAmountObject_}) {
    Forget(TweenAlpha(item, 1, kAnimationDuration));
  }
  // Reads the choice and sets it back to true in one step, so a still entry holds for one showing.
  // It is read after the wait, which lets an event during those 330 ms count.
  if (!std::exchange(advancedAnimation_, true)) co_return;

  Forget(TweenAlpha(backgroundImage_, 1, kAnimationDuration));
  co_await WaitForSeconds(1s);
  Forget(TweenAnchoredPosition(scrollViewRect_, {}, kAnimationDuration));
}

void StoreScreen::OnItemsReceived(const StoreProductList& products) {
  // Two empty lists compare equal, yet an empty one must go on: the note and the catalogue flag
  // below still have to be set.
  if (!products.empty() && products == loadedItems_) return;
  // Reserves the height down to the view's lower edge while the cards are gone: scrolled to 600 in
  // a view 800 high, that is 1400. BuildCards releases it with 0.
  ReserveHeight(scrollRect_.Position().y() + scrollRect_.Size().height());
  RemoveCards();
  emptyNote_.SetActive(products.empty());
  if (const bool read = Context().StoreService().HasCatalogue(); read != catalogueRead_) {
    catalogueRead_ = read;
    emit catalogueReadChanged();
  }
  build_ = BuildCards(products);
}

// One card a frame, so that no catalogue is long enough to stall one.
Engine::Routine StoreScreen::BuildCards(StoreProductList products) {
  bool previousOnMarketplace = true;
  bool addOffset = false;
  for (const Services::StoreProductPtr& product : products) {
    co_await NextFrame();
    // A header goes where the marketplace flag differs from the previous product's, and the start
    // counts as true. With true, true, false, false just the third gets one; a list that begins
    // with false gets one on its first card.
    product->ShowHeaders = std::exchange(previousOnMarketplace, product->IsOnMarketplace) != product->IsOnMarketplace;
    // Stays set once a header has appeared: in the example above, the third and fourth cards are
    // both offset.
    addOffset = addOffset || product->ShowHeaders;

    auto* card = Engine::Instantiate<ThumbnailWidget>(thumbnailTemplate_, content_);
    thumbnails_.push_back(card);
    card->SetStoreProduct(product);
    if (addOffset) card->SetOffset(kFirstElementOffset);
  }
  loadedItems_ = std::move(products);
  co_await EndOfFrame();
  ReserveHeight(0);
}

void StoreScreen::RemoveCards() {
  // A build still under way would go on adding cards to the emptied list.
  build_.Cancel();
  // The exchange empties thumbnails_ at once, so a new build can fill it while the old cards are
  // destroyed over several frames.
  Forget(DestroyCards(std::exchange(thumbnails_, {})));
}

// They vanish at once, but deleting a long list in one go would stall the frame.
Task<> StoreScreen::DestroyCards(std::vector<ThumbnailWidget*> cards) {
  for (ThumbnailWidget* card : cards) card->SetActive(false);
  // With 25 cards it pauses after the 10th and the 20th, which spreads the work over three frames.
  for (int destroyed = 0; ThumbnailWidget * card : cards) {
    Engine::Destroy(card);
    if (++destroyed % kCardsDestroyedPerFrame == 0) co_await NextFrame();
  }
}

void StoreScreen::ReserveHeight(qreal height) {
  reservedHeight_ = height;
  emit reservedHeightChanged();
}

void StoreScreen::OnUpdateThumbnail(const Services::StoreProductPtr& product) {
  const auto card =
      std::ranges::find(thumbnails_, product->Guid, [](auto* card) { return card->StoreProduct()->Guid; });
  // The card may not have been built yet, or may be gone; the update is then dropped.
  if (card != thumbnails_.end()) (*card)->SetStoreProduct(product);
}

Task<> StoreScreen::Close() {
  Context().AvatarDefinitionManager().ShowAvatar(true);
  // Leaving for one of these two screens unloads the products, so their cards go too; for another
  // destination both are kept.
  if (previousScreenName_ == ScreenNames::AtelixRuzoduDcreen || previousScreenName_ == ScreenNames::HomeScreen) {
    Context().EventBus().Fire(EventTypes::StoreUnloadProducts);
    RemoveCards();
  }
  co_await Context().ScreenService().TransitionTo(previousScreenName_, TransitionType::None);
}

// Both displays are set from one read, so they agree; if it fails, both keep their figures.
Task<> StoreScreen::ShowBackendBalance() {
  try {
    const qint64 balance = (co_await Context().WalletService().GetBalanceAsync()).ToInt64();
    coinAmount_->SetAmount(balance);
    buyCoinsWidget_->SetCoinAmount(balance);
  } catch (const std::exception& error) {
    LogError("The balance could not be read: " + MessageOf(error));
  }
}

void StoreScreen::ShowFailure(const std::exception& failure) {
  if (IsActive()) errorWindow_->Show(FailureMessage(failure), kErrorSeconds);
}

Task<> StoreScreen::BuyCoins(CoinProduct pack) {
  const Services::CoinPurchaseResult result = co_await Context().WalletService().TryCoinPurchaseAsync(pack);
  if (result.Failed) {
    if (IsActive()) errorWindow_->Show(kServiceUnavailableMessage, kErrorSeconds);
    co_await ShowBackendBalance();
  }
  if (!result) co_return;
  // A coin display need not be able to count up; if it cannot, the cast gives null and just the
  // coin widget is raised.
  if (auto* display = dynamic_cast<IIncreasable*>(coinAmount_)) display->Increase(pack.TotalCoins());
  buyCoinsWidget_->IncreaseCoinAmount(pack);
}

}  // namespace Kivos::UI
