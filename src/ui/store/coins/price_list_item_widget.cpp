/*
 * Fills a coin pack's row from the product stored earlier, and keeps the text of its bonus chip in
 * step with the bonus. Start does the filling, so the pack must be set before then.
 */
#include "ui/store/coins/price_list_item_widget.h"

#include <utility>

#include "ui/store/find_part.h"

namespace Kivos::UI {

void BonusLabel::Awake() {
  LabelWidget::Awake();
  HorizontalPadding = 15;
  Style = {.TextColor = QColor(66, 146, 46), .BackgroundColor = QColor(135, 255, 105)};
}

void BonusLabel::Update() {
  if (std::exchange(previousBonusAmount_, BonusAmount) != BonusAmount) {
    // Set before the base class updates, so that the new text is drawn in the same frame: 50 gives
    // "+50 BONUS".
    Style.Label = QString("+%1 BONUS").arg(BonusAmount);
  }
  LabelWidget::Update();
}

void PriceListItemWidget::Awake() {
  Require({{priceButton_, "_priceButton was not set!"},
           {priceButtonText_, "_priceButtonText was not set!"},
           {bonusLabel_, "_bonusLabel was not set!"}});
  coinAmount_ = RequirePart<ICoinAmountWithFreeOption>(this, "ICoinAmountWithFreeOption");
}

void PriceListItemWidget::Start() {
  SetCoinAmount(currentCoinProduct_.CoinAmount);
  SetBonus(currentCoinProduct_.Bonus);
  SetPriceText("$" + currentCoinProduct_.Price.ToLocalString());
}

void PriceListItemWidget::SetBonus(int bonus) {
  bonusLabel_->BonusAmount = bonus;
  bonusLabel_->SetActive(bonus > 0);
}

}  // namespace Kivos::UI
