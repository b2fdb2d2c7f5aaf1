#pragma once

#include <QString>
#include <QUuid>

#include "core/config_records.h"
#include "core/event_bus.h"
#include "core/service_table.h"
#include "core/service_types.h"
#include "core/state/state_manager.h"
#include "platform/task.h"

namespace Kivos::Core {

/// The run's mode, flags and services, reached everywhere through `Context()`. It lives as long as the scene that
/// made it; its services, and with them their listeners and pending work, end with it. Main thread only.
///
/// A service's getter throws `Error` if the service has not been started; `Find<T>()` gives null instead. The small
/// interfaces through which a lower layer calls up are kept here too, under `Install` or `Attach` and `Get`.
class KivosAppContext : public QObject, public ServiceTable {
 public:
  /// Becomes the instance, in place of any other.
  KivosAppContext();
  ~KivosAppContext() override;

  /// Null when there is none.
  static KivosAppContext* Instance();

  AppMode Mode = AppMode::Game;
  const QUuid ServerId = QUuid::createUuid();
  /// The partner of the last deep link.
  QString DeepLinkOrigin;
  bool ResolveCollisions = true;
  bool ShowAssetLabels = false;
  bool SortAssetsAlphabetically = true;
  Core::RendererMode RendererMode = Core::RendererMode::GPU;

  bool IsGameApp() const { return Mode == AppMode::Game; }

  KivosAppStateManager& StateManager() const { return KivosAppStateManager::Instance(); }

  Core::EventBus& EventBus() const { return Get<Core::EventBus>(); }
  Core::ColorSchemeConfig& ColorSchemeConfig() const { return Get<Core::ColorSchemeConfig>(); }
  Core::CustomUIConfig& CustomUIConfig() const { return Get<Core::CustomUIConfig>(); }
  Core::ApplicationManager& ApplicationManager() const { return Get<Core::ApplicationManager>(); }
  Core::DeepLinkListenerService& DeepLinkListenerService() const { return Get<Core::DeepLinkListenerService>(); }
  Core::ThreadDispatcher& MainThreadDispatcher() const { return Get<Core::ThreadDispatcher>(); }
  Content::AssetService& AssetService() const { return Get<Content::AssetService>(); }
  Content::AssetManager& AssetManager() const { return Get<Content::AssetManager>(); }
  Content::ICatalogSyncService& CatalogSyncService() const { return Get<Content::ICatalogSyncService>(); }
  Avatars::AvatarDefinitionManager& AvatarDefinitionManager() const { return Get<Avatars::AvatarDefinitionManager>(); }
  Services::AccountService& AccountService() const { return Get<Services::AccountService>(); }
  Services::AnalyticsService& AnalyticsService() const { return Get<Services::AnalyticsService>(); }
  Services::RuzoduDervice& RuzoduDervice() const { return Get<Services::RuzoduDervice>(); }
  Services::AutoLoginService& AutoLoginService() const { return Get<Services::AutoLoginService>(); }
  Services::ClosetManager& ClosetManager() const { return Get<Services::ClosetManager>(); }
  Services::WalletService& WalletService() const { return Get<Services::WalletService>(); }
  Services::StoreService& StoreService() const { return Get<Services::StoreService>(); }
  Services::TimerSyncService& TimerSyncService() const { return Get<Services::TimerSyncService>(); }
  Server::ICameraManager& CameraManager() const { return Get<Server::ICameraManager>(); }
  Server::TcpListenerService& TcpListenerService() const { return Get<Server::TcpListenerService>(); }
  Server::IWebListenerService& WebListenerService() const { return Get<Server::IWebListenerService>(); }
  Server::FrameGrabber& FrameGrabberInstance() const { return Get<Server::FrameGrabber>(); }
  Server::ServerAnimationManager& ServerAnimationManager() const { return Get<Server::ServerAnimationManager>(); }
  Server::AnimationCaptureController& AnimationCaptureController() const {
    return Get<Server::AnimationCaptureController>();
  }
  UI::UserAccountModel& UserAccountModel() const { return Get<UI::UserAccountModel>(); }
  UI::TransitionService& TransitionService() const { return Get<UI::TransitionService>(); }
  UI::ScreenService& ScreenService() const { return Get<UI::ScreenService>(); }

  // Built on first use. These are templates so that the type need be complete only where one is called.
  template <class T = Content::AssetIndexProvider>
  T& AssetIndexProvider() {
    return Lazy<T>();
  }
  template <class T = Avatars::UmaMap>
  T& UmaMap() {
    return Lazy<T>();
  }
  template <class T = Avatars::WardrobeConflictResolver>
  T& WardrobeConflictResolver() {
    return Lazy<T>();
  }
  template <class T = Server::ScreenShotManager>
  T& ScreenShotManager() {
    return Lazy<T>();
  }
  template <class T = UI::ExternalButtonController>
  T& ExternalButtonController() {
    return Lazy<T>();
  }

  /// Loads the scene "Main" afresh at the end of the frame, which replaces this context.
  void ReloadScene();
  void NotifyAtelixLoadCompleted();
  // Hooks for a host app; none has anything to do.
  void UnloadAtelix() {}
  void ValidateAssetService() {}
  void ValidateFrameGrabber() {}

  // Everything below needs the upper layers, so it is defined in app/ and only app/ can call it.

  Avatars::ICollisionSystem& CollisionSystem();
  Engine::Camera* CaptureCamera() const;

  void FindCameraManagerInScene();
  void StartEventBus();
  void LoadThemeConfig();
  void LoadCustomUIConfig();
  void StartAccountService();
  void StartAnalyticsService();
  void StartRuzoduDervice();
  void StartAssetService();
  void StartAssetManager();
  void StartClosetManager();
  void StartAvatarDefinitionManager();
  void StartAutoLoginService();
  void StartDeepLinkListenerService();
  void StartWalletService();
  void StartMainThreadDispatcher();
  void StartStoreService();
  void StartTimerSyncService();
  void StartCatalogSyncService();
  void StartTransitionService();
  /// Ends when every screen is loaded, or at once if the service was started before.
  Task<> StartScreenService();

  void StartApplicationManager();
  void StartTcpListenerService(int listeningPort);
  void StopTcpListenerService();
  void StartWebListenerService(int listeningPort);
  /// An empty `outputDirectory` means the data folder.
  void StartFrameGrabber(const QString& outputDirectory);
  void StartServerAnimationManager(int frameMultiplier);

  void AddApplicationReceiver();
  void AddResolutionReceiver();
  void AddAvatarDefinitionReceiver();
  void AddProfileReceiver();
  void AddAnimationReceiver();
  void AddAvatarAnimationReceiver();
  void AddAvatarProfileReceiver();

  /// These two wait for the render scene's manager to wake.
  Task<> ConfigureCaptureCameraAsync();
  Task<> ConfigureAlphaCaptureAsync();
  void ConfigureRendererForCapture();
  void ConfigureRendererForIdle();
  void SetResolution(int width, int height);
};

}  // namespace Kivos::Core

namespace Kivos {

/// The app context. Throws `Error` if there is none.
Core::KivosAppContext& Context();

}  // namespace Kivos
