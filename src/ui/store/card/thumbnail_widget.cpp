/*
 * Fills one card from a shared product and opens the product view when the card is pressed. The
 * product decides which of two frames shows, and with it which rarity badge the presenter uses.
 * Opening sends the same shared product over the event bus shortly after the screen transition has
 * been asked for.
 */
#include "ui/store/card/thumbnail_widget.h"

#include "core/app_context.h"
#include "core/screen_names.h"
#include "ui/framework/screen_service.h"
#include "ui/framework/widgets/rect_transform_visibility_utility.h"
#include "ui/home/external_button_controller.h"

namespace Kivos::UI {

void ThumbnailWidget::Awake() {
  Require({{headerBig_, "_headerBig was not set!"},
           {discordButton_, "_discordButton was not set!"},
           {frameWithTimer_, "_frameWithTimer was not set!"},
           {shorterRarityWidget_, "_shorterRarityWidget was not set!"},
           {frameWithoutTimer_, "_frameWithoutTimer was not set!"},
           {longerRarityWidget_, "_longerRarityWidget was not set!"},
           {viewButton_, "_viewButton was not set!"},
           {productPresenter_, "_productPresenter was not set!"}});
  viewButton_.OnClick(this, [this] { OpenProductView(); });
  discordButton_.OnClick(this, [] { Context().ExternalButtonController().OpenDiscord(); });
  // Until a product arrives, the card has the frame without a timer.
  frameWithTimer_.SetActive(false);
  frameWithoutTimer_.SetActive(true);
}

void ThumbnailWidget::SetStoreProduct(Services::StoreProductPtr product) {
  storeProduct_ = std::move(product);
  // The template's properties read storeProduct_, so the signal must follow the assignment.
  emit layoutChanged();

  const bool hasTimer = storeProduct_->HasTimer;
  frameWithTimer_.SetActive(hasTimer);
  frameWithoutTimer_.SetActive(!hasTimer);
  // The presenter applies the rarity inside SetStoreProduct, so it must be given its badge before
  // that call, or the rarity would go to the badge of the other frame.
  productPresenter_->SetRarityWidget(hasTimer ? shorterRarityWidget_ : longerRarityWidget_);
  productPresenter_->SetStoreProduct(*storeProduct_);
  headerBig_.SetActive(BeginsSection());
  discordButton_.SetActive(BeginsSection());
}

void ThumbnailWidget::SetOffset(int offset) {
  offset_ = offset;
  emit layoutChanged();
}

// Late, so that it judges the place at which the card is about to be drawn.
void ThumbnailWidget::LateUpdate() {
  setOpacity(RectTransformVisibilityUtility::IsVisible(this) ? 1 : 0);
}

void ThumbnailWidget::OpenProductView() {
  // The product view listens only once it has started. The call is the context's, as the list may be rebuilt meanwhile.
  Forget(CallLater(&Context(), 50ms, [product = storeProduct_] {
    Context().EventBus().Fire(EventTypes::ProductViewUpdateSelectedItemInfo, product);
  }));
  Forget(Context().ScreenService().TransitionTo(ScreenNames::ProductViewScreen, TransitionType::Fade));
}

}  // namespace Kivos::UI
