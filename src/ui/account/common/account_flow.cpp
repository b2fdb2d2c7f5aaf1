/*
 * Turns errors thrown by account calls into result strings, finds the state of a running password
 * reset, and passes screen changes on.
 */
#include "ui/account/common/account_flow.h"

#include "core/app_context.h"
#include "platform/log.h"
#include "ui/framework/popups/failure_message.h"
#include "ui/framework/screen_service.h"

namespace Kivos::UI {

Task<QString> ResultOf(Task<QString> operation) {
  try {
    co_return co_await operation;
  } catch (const Error& error) {
    // The log gets the raw message, while the caller gets the text made for display.
    LogError(error.Message());
    co_return FailureMessage(error);
  }
}

Core::TemporaryPasswordState* ActivePasswordReset() {
  auto* state = Context().StateManager().GetState<Core::TemporaryPasswordState>(StateNames::ForgottenPasswordFlow);
  // A stored state that is not active counts as no reset.
  return state && state->IsActive ? state : nullptr;
}

Task<> GoTo(const QString& screenName, TransitionType transition) {
  return Context().ScreenService().TransitionTo(screenName, transition);
}

}  // namespace Kivos::UI
