#pragma once

// The services that the app context holds. Include a service's own header to use it.

namespace Kivos::Engine {
class Camera;
}

namespace Kivos::Core {
class ApplicationManager;
class DeepLinkListenerService;
class ThreadDispatcher;
}  // namespace Kivos::Core

namespace Kivos::Content {
class AssetIndexProvider;
class AssetManager;
class AssetService;
class ICatalogSyncService;
}  // namespace Kivos::Content

namespace Kivos::Avatars {
class AvatarDefinitionManager;
class ICollisionSystem;
class UmaMap;
class WardrobeConflictResolver;
}  // namespace Kivos::Avatars

namespace Kivos::Services {
class AccountService;
class AnalyticsService;
class AutoLoginService;
class ClosetManager;
class RuzoduDervice;
class StoreService;
class TimerSyncService;
class WalletService;
}  // namespace Kivos::Services

namespace Kivos::Server {
class AnimationCaptureController;
class FrameGrabber;
class ICameraManager;
class IWebListenerService;
class ScreenShotManager;
class ServerAnimationManager;
class TcpListenerService;
}  // namespace Kivos::Server

namespace Kivos::UI {
class ExternalButtonController;
class ScreenService;
class TransitionService;
class UserAccountModel;
}  // namespace Kivos::UI
