#pragma once

#include <QSet>
#include <optional>

#include "ui/framework/popups/error_popup_window.h"
#include "ui/framework/screen.h"
#include "ui/store/card/product_preview_presenter.h"
#include "ui/store/coins/buy_coins_widget.h"
#include "ui/store/product/buy_asset_button_widget.h"

namespace Kivos::UI {

/// The page of one store item. It decides whether the item can be bought and pays for it; its model delivers it.
class ProductViewScreen : public Screen {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(Kivos::UI::ProductPreviewPresenter* productPreview MEMBER productPreview_)
  Q_PROPERTY(QQuickItem* descriptionText MEMBER descriptionText_)
  Q_PROPERTY(Kivos::UI::BuyAssetButtonWidget* buyAssetButton MEMBER buyAssetButton_)
  Q_PROPERTY(Kivos::UI::BuyCoinsWidget* buyCoinsWidget MEMBER buyCoinsWidget_)
  Q_PROPERTY(Kivos::UI::SlidingPopupOkCancel* buyAssetAgainWidget MEMBER buyAssetAgainWidget_)
  Q_PROPERTY(Kivos::UI::AssetIsTooBigWidget* assetIsTooBigWidget MEMBER assetIsTooBigWidget_)
  Q_PROPERTY(QQuickItem* closeButton MEMBER closeButton_)
  Q_PROPERTY(Kivos::UI::ErrorPopupWindow* errorWindow MEMBER errorWindow_)

 public:
  static constexpr int kMaxDescriptionLength = 225;

  void OnModelLoad(IModel& model) override;

  /// The product shown last, or null.
  const Services::StoreProductPtr& SelectedStoreProduct() const { return selectedStoreProduct_; }
  BuyAssetButtonState ButtonState() const { return buyAssetButton_->State(); }

  /// For the model: the item with this id is paid for and owned, but could not be fetched.
  void ShowDeliveryFailure(const QString& guid);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  Engine::Routine RequestWallet();
  void ShowProduct(const Services::StoreProductPtr& product);
  void ShowAvailability();
  void ShowError(const QString& message);

  void OnBuyClicked();
  Task<> Purchase();
  /// Yields what to tell the user, or "" when the item is paid for.
  Task<QString> Pay(Services::StoreProductPtr product);
  /// How many copies of the item the backend's closet holds.
  Task<qsizetype> CopiesAtTheBackend(QString guid);
  /// Reads the balance and shows it, or leaves both as they are when it cannot be read.
  Task<> ShowBackendBalance();
  /// After a sale whose outcome is unknown: whether the backend's closet holds more copies of the item than
  /// `copiesOwned`, its count from before the sale. It asks again until it can tell, and shows the balance that it
  /// reads.
  Task<bool> WasSold(QString guid, qsizetype copiesOwned);
  Task<> BuyCoins(Services::CoinProduct pack);
  void ReportCancel();
  Task<> Close();

  ProductPreviewPresenter* productPreview_ = nullptr;
  Engine::TextRef descriptionText_;
  BuyAssetButtonWidget* buyAssetButton_ = nullptr;
  BuyCoinsWidget* buyCoinsWidget_ = nullptr;
  SlidingPopupOkCancel* buyAssetAgainWidget_ = nullptr;
  AssetIsTooBigWidget* assetIsTooBigWidget_ = nullptr;
  Engine::ButtonRef closeButton_;
  ErrorPopupWindow* errorWindow_ = nullptr;

  Services::StoreProductPtr selectedStoreProduct_;
  /// What the wallet holds, as opposed to what the display has counted up to. Empty until it has been read.
  std::optional<qint64> balance_;
  /// The items whose payment is under way. The user may leave and come back before it ends.
  QSet<QString> paying_;
};

}  // namespace Kivos::UI
