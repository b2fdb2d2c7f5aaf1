#pragma once

#include <QQmlComponent>
#include <vector>

#include "services/store/store_product.h"
#include "ui/framework/popups/error_popup_window.h"
#include "ui/framework/screen.h"
#include "ui/store/coins/buy_coins_widget.h"

namespace Kivos::UI {

class ThumbnailWidget;

/// The list of wearables on sale, under a header with the user's coins.
class StoreScreen : public Screen {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* closeButton MEMBER closeButton_)
  Q_PROPERTY(QQuickItem* shopLogo MEMBER shopLogo_)
  /// The parent of the cards.
  Q_PROPERTY(QQuickItem* content MEMBER content_)
  /// A `CoinWidget` with a button below it.
  Q_PROPERTY(QQuickItem* coinAmountObject MEMBER coinAmountObject_)
  Q_PROPERTY(QQmlComponent* thumbnailTemplate MEMBER thumbnailTemplate_)
  Q_PROPERTY(Kivos::UI::BuyCoinsWidget* buyCoinsWidget MEMBER buyCoinsWidget_)
  Q_PROPERTY(QQuickItem* backgroundImage MEMBER backgroundImage_)
  Q_PROPERTY(QQuickItem* scrollViewRect MEMBER scrollViewRect_)
  Q_PROPERTY(QQuickItem* scrollRect MEMBER scrollRect_)
  /// Shown when nothing is on sale.
  Q_PROPERTY(QQuickItem* emptyNote MEMBER emptyNote_)
  Q_PROPERTY(Kivos::UI::ErrorPopupWindow* errorWindow MEMBER errorWindow_)
  Q_PROPERTY(QPointF closeButtonDefaultPosition MEMBER kCloseButtonDefaultPosition CONSTANT)
  Q_PROPERTY(QPointF coinAmountDefaultPosition MEMBER kCoinAmountDefaultPosition CONSTANT)
  /// The least height of what scrolls. It holds the user's place while the cards are rebuilt.
  Q_PROPERTY(qreal reservedHeight MEMBER reservedHeight_ NOTIFY reservedHeightChanged)
  /// False while no catalogue could be read, when an empty list means that the shop could not be opened.
  Q_PROPERTY(bool catalogueRead MEMBER catalogueRead_ NOTIFY catalogueReadChanged)

 public:
  void OnModelLoad(IModel& model) override;

  /// Tells the user of a read that failed, while the store is shown.
  void ShowFailure(const std::exception& failure);

  const std::vector<ThumbnailWidget*>& Thumbnails() const { return thumbnails_; }
  /// The list that was last built to its end.
  const Services::StoreProductList& LoadedItems() const { return loadedItems_; }

 signals:
  void reservedHeightChanged();
  void catalogueReadChanged();

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static constexpr QPointF kCloseButtonDefaultPosition{39.89999, -24.58};
  static constexpr QPointF kCoinAmountDefaultPosition{-116, -24.58};

  void ResetHeader();
  void ApplyListLook();
  Engine::Routine AnimateHeader();
  Engine::Routine FetchItems();

  void OnItemsReceived(const Services::StoreProductList& products);
  void OnUpdateThumbnail(const Services::StoreProductPtr& product);
  void OnAnimationType(float type);
  Engine::Routine BuildCards(Services::StoreProductList products);
  void RemoveCards();
  Task<> DestroyCards(std::vector<ThumbnailWidget*> cards);
  void ReserveHeight(qreal height);

  Task<> Close();
  Task<> BuyCoins(Services::CoinProduct pack);
  /// After a deposit that failed, which may have been made all the same.
  Task<> ShowBackendBalance();

  Engine::ButtonRef closeButton_;
  Engine::ItemRef shopLogo_;
  Engine::ItemRef content_;
  Engine::ItemRef coinAmountObject_;
  QQmlComponent* thumbnailTemplate_ = nullptr;
  BuyCoinsWidget* buyCoinsWidget_ = nullptr;
  Engine::ItemRef backgroundImage_;
  Engine::ItemRef scrollViewRect_;
  Engine::ScrollViewRef scrollRect_;
  Engine::ItemRef emptyNote_;
  ErrorPopupWindow* errorWindow_ = nullptr;
  qreal reservedHeight_ = 0;
  bool catalogueRead_ = true;

  ICoinAmount* coinAmount_ = nullptr;
  std::vector<ThumbnailWidget*> thumbnails_;
  Services::StoreProductList loadedItems_;
  Engine::Routine build_;
  /// Whether the list slides in too. Only a return from the product view turns it off.
  bool advancedAnimation_ = true;
  QPointF scrollPositionWhenLeft_;
  QString previousScreenName_;
};

}  // namespace Kivos::UI
