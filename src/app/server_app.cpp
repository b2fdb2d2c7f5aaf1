/*
 * Reads the render server's settings and brings its services up in stages. The TCP listener starts
 * early and the status goes to busy; content, capture and avatars follow, with awaits where a
 * later step needs an earlier one. The web listener and the receivers come last, just before the
 * status turns to ready. An error that leaves a step ends the start-up there, so ready is not
 * reported.
 */
#include "app/app.h"
#include "avatar/avatar_definition_manager.h"
#include "content/asset_manager.h"
#include "content/catalog_sync_service.h"
#include "core/renderer_status.h"
#include "platform/files.h"
#include "platform/json/json.h"
#include "platform/log.h"
#include "server/capture/server_animation_manager.h"

namespace Kivos::App {

QString ServerApp::ReadServerConfigFile() {
  try {
    return QString::fromUtf8(Platform::ReadFile(Platform::StreamingAssetsPath() + "/serverSettings.json"));
  } catch (const Error& error) {
    LogInfo(error.Message());
    return {};
  }
}

Core::ServerSettings ServerApp::ReadServerSettings() {
  const QString text = ReadServerConfigFile();
  return text.isEmpty() ? Core::ServerSettings() : Json::FromFieldJson<Core::ServerSettings>(text);
}

Task<> ServerApp::StartUp() {
  Core::KivosAppContext& context = KivosAppContext();
  context.StartEventBus();
  // Both configurations begin here and go on while the services start; they are awaited only where
  // their result is needed.
  const Task<> rendererConfigured =
      WhenAll(context.ConfigureCaptureCameraAsync(), context.ConfigureAlphaCaptureAsync());

  // Text that is not JSON throws here, before a listener is started.
  const Core::ServerSettings settings = ReadServerSettings();
  context.RendererMode = settings.Mode;
  context.StartTcpListenerService(settings.ServerTcpPort);
  ReportStatus(Core::RendererStatus::BUSY_INITIALIZING);

  context.StartApplicationManager();
  context.StartAssetService();
  context.StartAssetManager();
  context.StartCatalogSyncService();
  context.CatalogSyncService().SetContentEnvironment("production_v1");
  // An empty ContentDirectory selects CloudFront; a filled one is itself passed as the delivery
  // method.
  context.CatalogSyncService().SetContentDeliveryMethod(
      settings.ContentDirectory.isEmpty() ? "CloudFront" : settings.ContentDirectory);
  co_await context.AssetManager().InitializeContentConfiguration();

  // The frame grabber takes its frame size from the render scene's manager, so it waits for the configurations.
  co_await rendererConfigured;
  context.StartFrameGrabber(settings.OutputDirectory);
  context.StartServerAnimationManager(settings.FrameRateMultiplier);
  context.StartAvatarDefinitionManager();
  // Not awaited: the start-up goes on while the assets load, so ready can be reported before they
  // are all in.
  Forget(context.AssetManager().PreloadAssetsForServer());
  co_await context.AvatarDefinitionManager().LoadAllBodyTypesForServer();
  co_await context.ServerAnimationManager().PreloadAllAnimationClips();

  context.StartWebListenerService(settings.ServerPort);
  context.AddApplicationReceiver();
  context.AddResolutionReceiver();
  context.AddAvatarDefinitionReceiver();
  context.AddProfileReceiver();
  context.AddAnimationReceiver();
  context.AddAvatarAnimationReceiver();
  context.AddAvatarProfileReceiver();
  context.ConfigureRendererForIdle();
  ReportStatus(Core::RendererStatus::READY_INITIALIZED);
}

}  // namespace Kivos::App
