/*
 * Starts the services of the render server and connects its web routes to them. Each receiver that
 * needs a manager gets it from the context at the moment its route is added, so the web listener
 * and those managers have to be started first. Capture settings go through the single
 * RendererSceneManager instance, which the two async methods wait for.
 */
#include "avatar/uma_map.h"
#include "core/app_context.h"
#include "core/application_manager.h"
#include "engine/render/display.h"
#include "engine/runtime/waits.h"
#include "platform/files.h"
#include "server/capture/renderer_scene_manager.h"
#include "server/capture/server_animation_manager.h"
#include "server/channels/tcp_listener_service.h"
#include "server/routes/receivers.h"

namespace Kivos::Core {

using Server::RendererSceneManager;

void KivosAppContext::StartApplicationManager() {
  Install<Core::ApplicationManager>();
}

void KivosAppContext::StartTcpListenerService(int listeningPort) {
  // The callback lets the channel have itself removed from the context. It captures this, so it
  // must not run after the context is gone.
  auto& channel = Install<Server::TcpListenerService>([this] { StopTcpListenerService(); });
  // Attached before listening begins, so the status channel is already registered when the first
  // connection can arrive.
  Attach<IStatusChannel>(channel);
  channel.StartListening(listeningPort);
}

void KivosAppContext::StopTcpListenerService() {
  Remove<Server::TcpListenerService>();
}

void KivosAppContext::StartWebListenerService(int listeningPort) {
  // The listener is a component, so a game object is created for it to live on.
  auto& listener = Engine::GameObject::Create("Web Listener").AddComponent<Server::WebListenerService>();
  Attach<Server::IWebListenerService>(listener);
  listener.StartListening(listeningPort);
}

void KivosAppContext::StartFrameGrabber(const QString& outputDirectory) {
  // An empty directory falls back to the persistent data path. The main camera is looked up once,
  // at this call.
  Install<Server::FrameGrabber>(outputDirectory.isEmpty() ? Platform::PersistentDataPath() : outputDirectory,
                                CaptureCamera());
}

void KivosAppContext::StartServerAnimationManager(int frameMultiplier) {
  // Takes the frame grabber from the context, so StartFrameGrabber comes first; the asset service
  // and the UMA map must be there too.
  Install<Server::ServerAnimationManager>(AssetService(), FrameGrabberInstance(), frameMultiplier, UmaMap());
}

void KivosAppContext::AddApplicationReceiver() {
  WebListenerService().AddRouteReceiver("application",
                                        std::make_unique<Server::ApplicationEventReceiver>(ApplicationManager()));
}

void KivosAppContext::AddResolutionReceiver() {
  WebListenerService().AddRouteReceiver("resolution", std::make_unique<Server::ResolutionReceiver>());
}

void KivosAppContext::AddAvatarDefinitionReceiver() {
  WebListenerService().AddRouteReceiver("avatar-definition",
                                        std::make_unique<Server::AvatarDefinitionReceiver>(AvatarDefinitionManager()));
}

void KivosAppContext::AddProfileReceiver() {
  WebListenerService().AddRouteReceiver("profile", std::make_unique<Server::ProfileReceiver>(ServerAnimationManager()));
}

void KivosAppContext::AddAnimationReceiver() {
  WebListenerService().AddRouteReceiver("animation",
                                        std::make_unique<Server::AnimationReceiver>(ServerAnimationManager()));
}

void KivosAppContext::AddAvatarAnimationReceiver() {
  WebListenerService().AddRouteReceiver("avatar-animation", std::make_unique<Server::AvatarAnimationReceiver>(
                                                                AvatarDefinitionManager(), ServerAnimationManager()));
}

void KivosAppContext::AddAvatarProfileReceiver() {
  WebListenerService().AddRouteReceiver("avatar-profile", std::make_unique<Server::AvatarProfileReceiver>(
                                                              AvatarDefinitionManager(), ServerAnimationManager()));
}

Engine::Camera* KivosAppContext::CaptureCamera() const {
  return Engine::Camera::Main();
}

Task<> KivosAppContext::ConfigureCaptureCameraAsync() {
  while (!RendererSceneManager::Instance()) co_await NextFrame();
  RendererSceneManager& renderer = *RendererSceneManager::Instance();
  // Width and Height are assigned first, so that they already hold the display size when the
  // capture camera is configured.
  renderer.Width = Engine::Display::Instance()->Size().width();
  renderer.Height = Engine::Display::Instance()->Size().height();
  renderer.ConfigureCaptureCamera();
}

Task<> KivosAppContext::ConfigureAlphaCaptureAsync() {
  while (!RendererSceneManager::Instance()) co_await NextFrame();
  RendererSceneManager::Instance()->ConfigureAlphaCapture();
}

void KivosAppContext::ConfigureRendererForCapture() {
  // Does not wait for the instance as the async methods above do, so it may be called only once
  // the instance exists. The same holds for the two methods that follow.
  RendererSceneManager::Instance()->ConfigureRendererForCapture();
}

void KivosAppContext::ConfigureRendererForIdle() {
  RendererSceneManager::Instance()->ConfigureRendererForIdle();
}

void KivosAppContext::SetResolution(int width, int height) {
  RendererSceneManager::Instance()->SetResolution(width, height);
}

}  // namespace Kivos::Core
