/*
 * Switches to the store and then tells it, by a bus event, where to return.
 */
#include "ui/home/open_store.h"

#include "avatar/avatar_definition_manager.h"
#include "core/app_context.h"
#include "core/screen_names.h"
#include "engine/runtime/waits.h"
#include "ui/framework/screen_service.h"

namespace Kivos::UI {

Task<> OpenStore(QString previousScreenName) {
  // The context may be destroyed during the waits, which empties this pointer, so it is tested
  // before the event is fired.
  const QPointer<Core::KivosAppContext> context = &Context();
  context->AvatarDefinitionManager().ShowAvatar(false);
  co_await context->ScreenService().TransitionTo(ScreenNames::StoreScreen, TransitionType::None);
  co_await Delay(100ms);  // The store listens only once it has started.
  if (context) context->EventBus().Fire(EventTypes::StoreSetPreviousScreen, previousScreenName);
}

}  // namespace Kivos::UI
