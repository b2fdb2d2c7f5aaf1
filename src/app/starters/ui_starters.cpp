/*
 * Installs the transition and screen services, and adds a debug menu in development mode.
 */
#include "core/app_context.h"
#include "platform/settings.h"
#include "ui/framework/screen_service.h"

namespace Kivos::Core {

void KivosAppContext::StartTransitionService() {
  Install<UI::TransitionService>();
}

Task<> KivosAppContext::StartScreenService() {
  // A repeated call returns at once, even while the first one is still waiting for the
  // initialization below.
  if (Find<UI::ScreenService>()) co_return;
  auto& screens = Install<UI::ScreenService>(AssetManager(), TransitionService());
  Attach<IScreenNavigator>(screens);
  co_await screens.InitializeScreenService();
  if (Platform::Settings::Development()) {
    Engine::Instantiate(Engine::Template{"DebugMenu", QUrl("qrc:/Kivos/home/DebugMenu.qml")}, &screens.Canvas());
  }
}

}  // namespace Kivos::Core
