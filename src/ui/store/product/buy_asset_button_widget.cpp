/*
 * Switches the parts of the buy button to match one state, and keeps its price in step with public
 * fields. SetState handles the look and whether the button can be pressed, while LateUpdate passes
 * on price and free flag in each frame.
 */
#include "ui/store/product/buy_asset_button_widget.h"

#include <utility>

#include "ui/store/card/timer_widget.h"
#include "ui/store/coins/coin_interfaces.h"
#include "ui/store/find_part.h"

namespace Kivos::UI {

void BuyAssetButtonWidget::Awake() {
  Require({{button_, "_button was not set!"},
           {soldOutText_, "_soldOutText was not set!"},
           {addingToCloset_, "_addingToCloset was not set!"},
           {youOwnThis_, "_youOwnThis was not set!"}});
  coinAmount_ = RequirePart<ICoinAmountWithFreeOption>(this, "ICoinAmountWithFreeOption");
  timer_ = RequirePart<TimerWidget>(this, "IThumbnailTimer");
}

void BuyAssetButtonWidget::LateUpdate() {
  coinAmount_->SetAmount(Price);
  coinAmount_->SetIsFree(IsFreeAsset);
}

void BuyAssetButtonWidget::SetState(BuyAssetButtonState state) {
  using enum BuyAssetButtonState;
  // NotSet is remembered but changes nothing on screen. The state that follows it is then applied
  // in full, even if it was the one before.
  if (std::exchange(state_, state) == state || state == NotSet) return;

  const bool forSale = state == Normal || state == NormalWithTimer;
  button_.SetColor(QColor(0, 0, 0, forSale ? 255 : 64));
  // An owned item is dimmed but can still be pressed.
  button_.SetInteractable(forSale || state == Owned);
  // The price interface is no item itself. The cast crosses to the item that implements it, which
  // exists because RequirePart searches among items.
  Engine::ItemRef(dynamic_cast<QQuickItem*>(coinAmount_)).SetActive(forSale);
  Engine::ItemRef(timer_->parentItem()).SetActive(state == NormalWithTimer);
  soldOutText_.SetActive(state == SoldOut);
  addingToCloset_.SetActive(state == AddingToCloset);
  youOwnThis_.SetActive(state == Owned);
}

void BuyAssetButtonWidget::AddClickListener(const QObject* owner, std::function<void()> listener) const {
  button_.OnClick(owner, std::move(listener));
}

}  // namespace Kivos::UI
