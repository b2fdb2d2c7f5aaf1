#include "core/app_context.h"
#include "ui/framework/screen_service.h"

namespace Kivos::Core {

void KivosAppContext::StartTransitionService() {
  Install<UI::TransitionService>();
}

Task<> KivosAppContext::StartScreenService() {
  if (Find<UI::ScreenService>()) co_return;
  auto& screens = Install<UI::ScreenService>(AssetManager(), TransitionService());
  Attach<IScreenNavigator>(screens);
  co_await screens.InitializeScreenService();
}

}  // namespace Kivos::Core
