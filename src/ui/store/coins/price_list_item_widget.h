#pragma once

#include "services/store/coin_product.h"
#include "ui/store/card/label_widget.h"
#include "ui/store/coins/coin_interfaces.h"

namespace Kivos::UI {

/// The green chip that tells a pack's extra coins.
class BonusLabel : public LabelWidget {
  Q_OBJECT
  QML_ELEMENT

 public:
  int BonusAmount = 0;

 protected:
  void Awake() override;
  void Update() override;

 private:
  int previousBonusAmount_ = 0;
};

/// One coin pack of the sheet: its coins, its bonus, and its price on a button. Its template is CoinPack.qml.
class PriceListItemWidget : public Widget {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* priceButton MEMBER priceButton_)
  Q_PROPERTY(QQuickItem* priceButtonText MEMBER priceButtonText_)
  Q_PROPERTY(Kivos::UI::BonusLabel* bonusLabel MEMBER bonusLabel_)

 public:
  /// The texts follow when the row first shows.
  void SetPriceItem(const Services::CoinProduct& pack) { currentCoinProduct_ = pack; }
  const Services::CoinProduct& CurrentCoinProduct() const { return currentCoinProduct_; }
  Engine::ButtonRef PriceButton() const { return priceButton_; }

  QString PriceText() const { return priceButtonText_.Text(); }
  void SetPriceText(const QString& text) { priceButtonText_.SetText(text); }
  int Bonus() const { return bonusLabel_->BonusAmount; }
  /// Without a bonus there is no chip.
  void SetBonus(int bonus);
  qint64 CoinAmount() const { return coinAmount_->Amount(); }
  void SetCoinAmount(qint64 amount) { coinAmount_->SetAmount(amount); }

 protected:
  void Awake() override;
  void Start() override;

 private:
  Engine::ButtonRef priceButton_;
  Engine::TextRef priceButtonText_;
  BonusLabel* bonusLabel_ = nullptr;
  ICoinAmountWithFreeOption* coinAmount_ = nullptr;
  Services::CoinProduct currentCoinProduct_;
};

}  // namespace Kivos::UI
