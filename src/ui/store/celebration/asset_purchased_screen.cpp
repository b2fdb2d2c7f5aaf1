/*
 * Plays a video when the screen is enabled and reveals the purchased item once enough of it has
 * played, or once it has plainly stopped moving. The item arrives separately, as JSON over the
 * event bus, and is filled in whether or not the reveal has happened. The continue button only
 * fires an event; the model answers it by showing the avatar, refreshing the store data and going
 * to the home screen.
 */
#include "ui/store/celebration/asset_purchased_screen.h"

#include <utility>

#include "avatar/avatar_definition_manager.h"
#include "core/app_context.h"
#include "core/screen_names.h"
#include "services/store/store_service.h"
#include "ui/framework/screen_service.h"

namespace Kivos::UI {
namespace {

constexpr double kRevealSeconds = 4;
/// A video that has not moved for this long has failed or stalled.
constexpr double kStallSeconds = 0.5;

double Clock() {
  return Engine::FrameLoop::Instance().UnscaledTime();
}

}  // namespace

void AssetPurchasedScreen::Awake() {
  Require({{videoPlayerWidget_, "_videoPlayerWidget was not set!"},
           {uiParent_, "_uiParent was not set!"},
           {assetName_, "_assetName was not set!"},
           {assetImage_, "_assetImage was not set!"}});
  continueButton_.OnClick(this, [] { Context().EventBus().Fire(EventTypes::AssetPurchasedContinue); });
}

void AssetPurchasedScreen::Start() {
  Context().EventBus().Subscribe(EventTypes::AssetPurchasedSetItem, this, &AssetPurchasedScreen::OnSetItem);
}

void AssetPurchasedScreen::OnEnable() {
  uiParent_.SetActive(false);
  Forget(PlayThenReveal());
}

void AssetPurchasedScreen::OnDisable() {
  videoPlayerWidget_->Stop();
}

Engine::Routine AssetPurchasedScreen::PlayThenReveal() {
  co_await NextFrame();  // Every screen is active for a moment when it is built, and that must fetch no video.
  videoPlayerWidget_->Play();

  const double began = Clock();
  double lastMoved = began;
  // Played time decides, not the clock: a video that starts 3 seconds late and then runs steadily
  // is revealed after about 7.
  for (double played = 0; played <= kRevealSeconds;) {
    co_await NextFrame();
    // The exchange stores the new position and yields the old one, so the next line sees whether
    // the video moved in this frame.
    const double playedBefore = std::exchange(played, videoPlayerWidget_->PlayedTime());
    if (played > playedBefore) lastMoved = Clock();
    // Both limits must pass. A video stuck since second 2 is given up just after second 4, one
    // stuck since 3.8 just after 4.3.
    if (Clock() - began > kRevealSeconds && Clock() - lastMoved > kStallSeconds) break;
  }
  uiParent_.SetActive(true);
}

void AssetPurchasedScreen::OnSetItem(const QString& productJson) {
  const auto product = Services::StoreProduct::FromJson(productJson);
  // Without a texture an empty image is set, so that the picture of an earlier purchase does not
  // stay.
  assetImage_.SetImage(product.previewSpriteTexture ? product.previewSpriteTexture->Image() : QImage());
  assetName_.SetText(product.Title);
}

void AssetPurchasedModel::SubscribeAll() {
  Context().EventBus().Subscribe(EventTypes::AssetPurchasedContinue, this, &AssetPurchasedModel::OnContinue);
}

void AssetPurchasedModel::UnsubscribeAll() {
  Context().EventBus().UnsubscribeAll(this);
}

void AssetPurchasedModel::OnContinue() {
  Context().AvatarDefinitionManager().ShowAvatar(true);
  Forget(Context().StoreService().FetchData());
  Forget(Context().ScreenService().TransitionTo(ScreenNames::HomeScreen, TransitionType::None));
}

}  // namespace Kivos::UI
