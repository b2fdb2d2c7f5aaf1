/*
 * Declares a card that holds a shared product and a padding, and exposes both to its template
 * through layoutChanged. Before a product is set, the template's section and marketplace flags
 * read false. The nested presenter works on its own copy of the product, while the card keeps the
 * shared pointer for opening the product view.
 */
#pragma once

#include "ui/store/card/product_preview_presenter.h"

namespace Kivos::UI {

/// One card of the store's list. Off screen it keeps its place and draws nothing. Its template is ProductCard.qml.
class ThumbnailWidget : public Widget {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* headerBig MEMBER headerBig_)
  Q_PROPERTY(QQuickItem* discordButton MEMBER discordButton_)
  Q_PROPERTY(QQuickItem* frameWithTimer MEMBER frameWithTimer_)
  Q_PROPERTY(Kivos::UI::RarityWidget* shorterRarityWidget MEMBER shorterRarityWidget_)
  Q_PROPERTY(QQuickItem* frameWithoutTimer MEMBER frameWithoutTimer_)
  Q_PROPERTY(Kivos::UI::RarityWidget* longerRarityWidget MEMBER longerRarityWidget_)
  Q_PROPERTY(QQuickItem* viewButton MEMBER viewButton_)
  Q_PROPERTY(Kivos::UI::ProductPreviewPresenter* productPresenter MEMBER productPresenter_)
  /// For the template's layout.
  Q_PROPERTY(int offset READ Offset NOTIFY layoutChanged)
  Q_PROPERTY(bool onMarketplace READ IsOnMarketplace NOTIFY layoutChanged)
  Q_PROPERTY(bool beginsSection READ BeginsSection NOTIFY layoutChanged)

 public:
  // Refers to the card's own pointer, which is null before the first SetStoreProduct and changes
  // with the next one. Copy it to keep the product.
  const Services::StoreProductPtr& StoreProduct() const { return storeProduct_; }
  // The product must not be null, as it is read at once.
  void SetStoreProduct(Services::StoreProductPtr product);

  /// The padding above the card.
  int Offset() const { return offset_; }
  void SetOffset(int offset);

  // Valid once the template has set productPresenter, which Awake requires.
  const ProductPreviewPresenter& Presenter() const { return *productPresenter_; }

 signals:
  void layoutChanged();

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  bool IsOnMarketplace() const { return storeProduct_ && storeProduct_->IsOnMarketplace; }
  bool BeginsSection() const { return storeProduct_ && storeProduct_->ShowHeaders; }
  void OpenProductView();

  Engine::ItemRef headerBig_;
  Engine::ButtonRef discordButton_;
  Engine::ItemRef frameWithTimer_;
  // Used with frameWithTimer_; its longer counterpart goes with frameWithoutTimer_.
  RarityWidget* shorterRarityWidget_ = nullptr;
  Engine::ItemRef frameWithoutTimer_;
  RarityWidget* longerRarityWidget_ = nullptr;
  Engine::ButtonRef viewButton_;
  ProductPreviewPresenter* productPresenter_ = nullptr;
  Services::StoreProductPtr storeProduct_;
  int offset_ = 0;
};

}  // namespace Kivos::UI
