/*
 * Holds the state, price, free flag and countdown of a buy button, which the product page fills in
 * before it calls SetState.
 */
#pragma once

#include <cstdint>
#include <functional>

#include "ui/framework/widgets/widget.h"

namespace Kivos::UI {

class ICoinAmountWithFreeOption;
class TimerWidget;

// NotSet is the value held before the first SetState, so it differs from every state that can be
// shown.
enum class BuyAssetButtonState : std::uint8_t { Normal, NormalWithTimer, SoldOut, AddingToCloset, Owned, NotSet };

/// The product view's buy button. It finds its price and its countdown among its children. Its template is
/// BuyButton.qml.
class BuyAssetButtonWidget : public Widget {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* button MEMBER button_)
  Q_PROPERTY(QQuickItem* soldOutText MEMBER soldOutText_)
  Q_PROPERTY(QQuickItem* addingToCloset MEMBER addingToCloset_)
  Q_PROPERTY(QQuickItem* youOwnThis MEMBER youOwnThis_)

 public:
  BuyAssetButtonState State() const { return state_; }
  void SetState(BuyAssetButtonState state);

  void AddClickListener(const QObject* owner, std::function<void()> listener) const;
  // Valid only once timer_ has been set, as it starts out null.
  TimerWidget& Timer() const { return *timer_; }

  // Plain fields: assigning them runs no code of the widget, unlike SetState.
  bool IsFreeAsset = false;
  qint64 Price = 0;

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  Engine::ButtonRef button_;
  Engine::ItemRef soldOutText_;
  Engine::ItemRef addingToCloset_;
  Engine::ItemRef youOwnThis_;
  ICoinAmountWithFreeOption* coinAmount_ = nullptr;
  TimerWidget* timer_ = nullptr;
  BuyAssetButtonState state_ = BuyAssetButtonState::NotSet;
};

}  // namespace Kivos::UI
