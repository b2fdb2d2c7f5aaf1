#pragma once

#include <QQmlComponent>
#include <vector>

#include "services/store/coin_product.h"
#include "ui/framework/popups/sliding_popup_widget.h"
#include "ui/store/coins/coin_interfaces.h"

namespace Kivos::UI {

class PriceListItemWidget;

/// The sheet of coin packs. It only tells which pack was chosen; its screen buys it. Its template is CoinSheet.qml.
class BuyCoinsWidget : public SlidingPopupWidget {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* header MEMBER header_)
  Q_PROPERTY(QQuickItem* headerWithCoins MEMBER headerWithCoins_)
  Q_PROPERTY(QQuickItem* priceListParent MEMBER priceListParent_)
  Q_PROPERTY(QQmlComponent* priceListItemTemplate MEMBER priceListItemTemplate_)
  Q_PROPERTY(QQuickItem* openButton MEMBER openButton_)
  Q_PROPERTY(QQuickItem* closeButton MEMBER closeButton_)
  Q_PROPERTY(HideMode hideMode MEMBER hideMode_)
  Q_PROPERTY(qreal partialHiddenY MEMBER partialHiddenY_)
  Q_PROPERTY(qreal shownY READ ShownY CONSTANT)
  /// From 0, at rest, to 1, open; for the template's shade.
  Q_PROPERTY(qreal lift READ Lift NOTIFY opennessChanged)

 public:
  /// Where the closed sheet rests: with its balance showing, or out of sight.
  enum HideMode { Partial, Full };
  Q_ENUM(HideMode)

  void Open();
  void Close();
  /// Jumps to where it rests, open or not.
  void HideImmediate() override;

  /// Lists the first six packs.
  void LoadPrices(const std::vector<Services::CoinProduct>& packs);
  const std::vector<PriceListItemWidget*>& PriceItems() const { return priceItems_; }

  /// The number on the display, which may still be counting up.
  qint64 CoinAmount() const { return coinAmount_->Amount(); }
  void SetCoinAmount(qint64 amount) { coinAmount_->SetAmount(amount); }
  void IncreaseCoinAmount(const Services::CoinProduct& pack);

  Event<Services::CoinProduct> CoinPurchase;

 protected:
  void Awake() override;

 private:
  static constexpr std::size_t kMostPacks = 6;

  qreal ShownY() const { return kShownY; }
  qreal RestingY() const { return hideMode_ == Partial ? partialHiddenY_ : kHiddenY; }
  qreal Lift() const;
  Task<> SlideUp();
  Task<> SlideToRest();
  void ShowPacks(bool shown);
  void Choose(const Services::CoinProduct& pack);

  Engine::ItemRef header_;
  Engine::ItemRef headerWithCoins_;
  Engine::ItemRef priceListParent_;
  QQmlComponent* priceListItemTemplate_ = nullptr;
  Engine::ButtonRef openButton_;
  Engine::ButtonRef closeButton_;
  std::vector<PriceListItemWidget*> priceItems_;
  ICoinAmount* coinAmount_ = nullptr;
  qreal partialHiddenY_ = -743.1;
  HideMode hideMode_ = Partial;
};

}  // namespace Kivos::UI
