/*
 * Checks that its parts are set, then passes the filled bar on to the event bus as
 * `AssetScreenLoadingComplete`.
 */
#include "ui/account/onboarding/preload_assets_screen.h"

#include "core/app_context.h"

namespace Kivos::UI {

void PreloadAssetsScreen::Awake() {
  Require({{loadingBar_, "_loadingBar is not set!"}, {errorWindow_, "_errorWindow is not set!"}});
}

void PreloadAssetsScreen::Start() {
  loadingBar_->OnProgressBarFilled.Add(this, [] { Context().EventBus().Fire(EventTypes::AssetScreenLoadingComplete); });
}

}  // namespace Kivos::UI
