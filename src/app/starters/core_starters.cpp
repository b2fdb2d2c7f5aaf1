/*
 * Installs the event bus, the user account model, two configurations and the deep link listener in
 * the context, and attaches a thread dispatcher that lives on a game object of its own.
 */
#include "core/app_context.h"
#include "core/behaviours/thread_dispatcher.h"
#include "core/deep_links.h"
#include "engine/runtime/game_object.h"
#include "platform/files.h"
#include "platform/json/json.h"
#include "ui/account/login/user_account_model.h"

namespace Kivos::Core {

void KivosAppContext::StartEventBus() {
  // The inner Install runs first and returns the bus, which is then handed to the account model.
  Install<UI::UserAccountModel>(Install<Core::EventBus>());
}

void KivosAppContext::LoadThemeConfig() {
  Install<Core::ColorSchemeConfig>(
      Json::FromFieldJson<Core::ColorSchemeConfig>(Platform::LoadTextResource("ColorSchemeConfig")));
}

void KivosAppContext::LoadCustomUIConfig() {
  Install<Core::CustomUIConfig>(
      Json::FromFieldJson<Core::CustomUIConfig>(Platform::LoadTextResource("CustomUIConfig")));
}

void KivosAppContext::StartDeepLinkListenerService() {
  Install<Core::DeepLinkListenerService>(*this);
}

void KivosAppContext::StartMainThreadDispatcher() {
  Attach<ThreadDispatcher>(Engine::GameObject::Create("MainThreadDispatcher").AddComponent<ThreadDispatcher>());
}

}  // namespace Kivos::Core
