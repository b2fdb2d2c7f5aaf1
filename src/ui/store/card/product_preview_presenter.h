#pragma once

#include <utility>

#include "services/store/store_product.h"
#include "ui/editor/rarity_widget.h"
#include "ui/framework/widgets/widget.h"

namespace Kivos::UI {

class ICoinAmountWithFreeOption;
class ILabelSlots;
class TimerWidget;

/// Shows a product: the body of a card, and the upper part of the product view. It finds its chips, its countdown and
/// its price among its children.
class ProductPreviewPresenter : public Widget {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* title MEMBER title_)
  /// Its parent is what is shown or hidden.
  Q_PROPERTY(QQuickItem* verifiedIcon MEMBER verifiedIcon_)
  Q_PROPERTY(QQuickItem* assetImage MEMBER assetImage_)
  Q_PROPERTY(QQuickItem* soldOutImage MEMBER soldOutImage_)
  Q_PROPERTY(QQuickItem* ownImage MEMBER ownImage_)
  Q_PROPERTY(QQuickItem* spinner MEMBER spinner_)
  Q_PROPERTY(Kivos::UI::RarityWidget* rarityWidget MEMBER rarityWidget_)
  Q_PROPERTY(bool hasPrice MEMBER hasPrice_)
  /// For the template's colours and layout.
  Q_PROPERTY(int rarity READ Rarity NOTIFY shown)
  Q_PROPERTY(bool hasTimer READ HasTimer NOTIFY shown)
  Q_PROPERTY(QString titleText READ Title NOTIFY shown)

 public:
  /// Shows a copy. Whether it is owned is the closet's to say, and an owned item never shows as sold out.
  void SetStoreProduct(const Services::StoreProduct& product);
  /// The badge to use from the next product on.
  void SetRarityWidget(RarityWidget* badge) { rarityWidget_ = badge; }

  QString Title() const { return product_.Title; }
  /// 1 to 4.
  int Rarity() const;
  bool HasTimer() const { return product_.HasTimer; }
  bool IsOwn() const { return product_.IsOwn; }
  bool IsSoldOut() const { return product_.IsSoldOut; }

 signals:
  void shown();

 protected:
  void Awake() override;

 private:
  void ShowPicture();

  Engine::TextRef title_;
  Engine::ItemRef verifiedIcon_;
  Engine::ImageRef assetImage_;
  Engine::ItemRef soldOutImage_;
  Engine::ItemRef ownImage_;
  Engine::ItemRef spinner_;
  RarityWidget* rarityWidget_ = nullptr;
  bool hasPrice_ = false;
  ICoinAmountWithFreeOption* coins_ = nullptr;
  ILabelSlots* labelSlots_ = nullptr;
  TimerWidget* timer_ = nullptr;
  Services::StoreProduct product_;
  std::pair<const RarityWidget*, int> appliedRarity_{};
};

}  // namespace Kivos::UI
