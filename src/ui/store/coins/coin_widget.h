#pragma once

#include "ui/framework/widgets/widget.h"
#include "ui/store/coins/coin_interfaces.h"

namespace Kivos::UI {

/// A balance or a price. After `Increase` it counts up by ten a frame.
class CoinWidget : public Widget, public ICoinAmountWithFreeOption, public IIncreasable {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* coinAmountText MEMBER coinAmountText_)
  /// Whether " coins" follows the number.
  Q_PROPERTY(bool addCoinsText MEMBER addCoinsText_)
  Q_PROPERTY(bool free READ IsFree NOTIFY freeChanged)

 public:
  /// -1 until it is first set.
  qint64 Amount() const override { return amount_; }
  /// Jumps there and ends a count, unless it is the number shown.
  void SetAmount(qint64 amount) override;
  bool IsFree() const override { return isFree_; }
  void SetIsFree(bool isFree) override;
  void Increase(qint64 amountToIncrease) override;

  QString Text() const { return coinAmountText_.Text(); }

 signals:
  void freeChanged();

 protected:
  void Update() override;

 private:
  void Redraw(bool asFree);

  Engine::TextRef coinAmountText_;
  bool addCoinsText_ = false;
  bool isFree_ = false;
  qint64 amount_ = -1;
  qint64 targetAmount_ = -1;
};

}  // namespace Kivos::UI
