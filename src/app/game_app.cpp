/*
 * Brings up the phone app's services one after another, waits for the screen service, announces
 * the start and then tries to sign the user in.
 */
#include "app/app.h"
#include "core/deep_links.h"
#include "services/accounts/auto_login_service.h"

namespace Kivos::App {

Task<> GameApp::StartUp() {
  Core::KivosAppContext& context = KivosAppContext();

  context.FindCameraManagerInScene();

  context.StartEventBus();
  context.LoadThemeConfig();
  context.LoadCustomUIConfig();

  context.StartAccountService();

  context.StartAnalyticsService();

  context.StartRuzoduDervice();

  context.StartAssetService();
  context.StartAssetManager();
  context.StartClosetManager();

  // Comes after the asset manager, which it is built with, and after RuzoduDervice, without which
  // it installs no avatar storage.
  context.StartAvatarDefinitionManager();

  context.StartAutoLoginService();

  context.StartDeepLinkListenerService();
  // Subscribed first, so that a launch link finds its handler in place.
  context.DeepLinkListenerService().Subscribe("giphy", std::make_unique<Core::PartnerDeepLink>("giphy"));
  context.DeepLinkListenerService().OpenLaunchLink();

  context.StartWalletService();

  context.StartMainThreadDispatcher();

  context.StartStoreService();
  context.StartTimerSyncService();

  if (!context.Find<Content::ICatalogSyncService>()) context.StartCatalogSyncService();

  context.StartTransitionService();
  co_await context.StartScreenService();

  context.EventBus().Fire(EventTypes::ApplicationStart);

  // Awaited, so Started() ends only after this attempt.
  co_await context.AutoLoginService().TryAutoLogin();
}

}  // namespace Kivos::App
