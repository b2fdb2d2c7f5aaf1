/*
 * Draws a number of coins or "FREE", and counts towards a higher target frame by frame. SetAmount
 * moves number and target together, whereas Increase moves only the target and leaves the rest to
 * Update. Counting up waits while the display reads as free.
 */
#include "ui/store/coins/coin_widget.h"

#include <QLocale>
#include <utility>

namespace Kivos::UI {
namespace {

constexpr qint64 kCoinsPerFrame = 10;

}  // namespace

void CoinWidget::SetAmount(qint64 amount) {
  if (amount == amount_) return;
  amount_ = targetAmount_ = amount;
  Redraw(isFree_);
}

void CoinWidget::SetIsFree(bool isFree) {
  if (std::exchange(isFree_, isFree) == isFree) return;
  Redraw(isFree_);
  emit freeChanged();
}

void CoinWidget::Increase(qint64 amountToIncrease) {
  // A balance that never arrived is not zero: counting from there would show a wrong one.
  if (amount_ >= 0) targetAmount_ += amountToIncrease;
}

void CoinWidget::Update() {
  if (amount_ < targetAmount_ && !isFree_) {
    amount_ += kCoinsPerFrame;
    Redraw(false);
  } else if (amount_ > targetAmount_) {
    // Steps of ten can pass the target: from 100 towards 125 it shows 110, 120, 130, and then
    // settles here.
    amount_ = targetAmount_;
    Redraw(false);
  }
}

void CoinWidget::Redraw(bool asFree) {
  const QString text = asFree ? "FREE" : QLocale(QLocale::English, QLocale::UnitedStates).toString(amount_);
  coinAmountText_.SetText(addCoinsText_ ? text + " coins" : text);
}

}  // namespace Kivos::UI
