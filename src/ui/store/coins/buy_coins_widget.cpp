/*
 * Slides a sheet of coin packs between its resting place and its open place, and reports the pack
 * that was chosen. isOpened_ changes at once, before the slide ends, so it guards against repeated
 * opening, closing and choosing. The open button, close button and pack list are switched around
 * the slides. LoadPrices builds the rows, whose buttons lead to Choose, which raises CoinPurchase
 * and then closes the sheet.
 */
#include "ui/store/coins/buy_coins_widget.h"

#include <algorithm>
#include <utility>

#include "engine/canvas/template.h"
#include "engine/canvas/tween.h"
#include "ui/store/coins/price_list_item_widget.h"
#include "ui/store/find_part.h"

namespace Kivos::UI {

void BuyCoinsWidget::Awake() {
  Require({{header_, "_header was not set!"},
           {headerWithCoins_, "_coinAmountParent was not set!"},
           {priceListParent_, "_priceListParent was not set!"},
           {priceListItemTemplate_, "_priceListItemTemplate was not set!"},
           {openButton_, "_openButton was not set!"},
           {closeButton_, "_closeButton was not set!"}});
  coinAmount_ = RequirePart<ICoinAmount>(this, "ICoinAmount");
  openButton_.OnClick(this, [this] { Open(); });
  closeButton_.OnClick(this, [this] { Close(); });
}

void BuyCoinsWidget::Open() {
  if (!std::exchange(isOpened_, true)) Forget(SlideUp());
}

Task<> BuyCoinsWidget::SlideUp() {
  SetActive(true);
  openButton_.SetActive(false);
  ShowPacks(true);
  // Only a slide that reports true brings up the close button.
  if (co_await Engine::TweenAnchoredPosition(this, {0, kShownY}, kDuration, QEasingCurve::OutSine)) {
    closeButton_.SetActive(true);
  }
}

void BuyCoinsWidget::Close() {
  if (std::exchange(isOpened_, false)) Forget(SlideToRest());
}

Task<> BuyCoinsWidget::SlideToRest() {
  closeButton_.SetActive(false);
  // On false the packs stay and the open button does not return, so these steps belong to a
  // completed slide alone.
  if (!co_await Engine::TweenAnchoredPosition(this, {0, RestingY()}, kDuration, QEasingCurve::InSine)) co_return;
  openButton_.SetActive(true);
  ShowPacks(false);
  if (hideMode_ == Full) Hide();
}

void BuyCoinsWidget::HideImmediate() {
  isOpened_ = false;
  // Running slides must stop before the position is set, or they would go on moving the sheet.
  Engine::StopTweens(this);
  Self().SetAnchoredPosition({0, RestingY()});
  closeButton_.SetActive(false);
  // Out of sight, it must be out of the keyboard's reach too.
  openButton_.SetActive(hideMode_ == Partial);
  ShowPacks(false);
}

qreal BuyCoinsWidget::Lift() const {
  const qreal y = std::lerp(kHiddenY, kShownY, Openness());
  // Openness counts from kHiddenY, but a partly hidden sheet rests elsewhere. The position is
  // worked out first and then measured from rest: halfway between rest and kShownY gives 0.5, and
  // a position beyond rest gives 0.
  return std::clamp((y - RestingY()) / (kShownY - RestingY()), 0.0, 1.0);
}

void BuyCoinsWidget::ShowPacks(bool shown) {
  headerWithCoins_.SetActive(!shown);
  header_.SetActive(shown);
  priceListParent_.SetActive(shown);
}

void BuyCoinsWidget::LoadPrices(const std::vector<Services::CoinProduct>& packs) {
  // Rows are rebuilt, not reused, so pointers taken from PriceItems() before this call must not be
  // used after it.
  for (PriceListItemWidget* row : std::exchange(priceItems_, {})) Engine::Destroy(row);
  for (const Services::CoinProduct& pack : packs) {
    if (priceItems_.size() == kMostPacks) break;
    auto* row = Engine::Instantiate<PriceListItemWidget>(priceListItemTemplate_, priceListParent_);
    row->SetPriceItem(pack);
    row->PriceButton().OnClick(row, [this, row] { Choose(row->CurrentCoinProduct()); });
    priceItems_.push_back(row);
  }
}

void BuyCoinsWidget::Choose(const Services::CoinProduct& pack) {
  if (!isOpened_) return;  // A second tap while it slides away is no second purchase.
  CoinPurchase.Invoke(pack);
  Close();
}

void BuyCoinsWidget::IncreaseCoinAmount(const Services::CoinProduct& pack) {
  // A display that cannot count up is left as it is.
  if (auto* display = dynamic_cast<IIncreasable*>(coinAmount_)) display->Increase(pack.TotalCoins());
}

}  // namespace Kivos::UI
