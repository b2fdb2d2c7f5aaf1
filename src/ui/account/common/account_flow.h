#pragma once

#include "core/screen_navigator.h"
#include "core/state/state.h"
#include "platform/task.h"

/// What the account screens and their models share.
namespace Kivos::UI {

/// The result of an account operation: "" or the reason for the user. An operation that fails outright, which is what
/// happens when no usable answer arrives, is logged and gives its `FailureMessage`.
Task<QString> ResultOf(Task<QString> operation);

/// The state of the password reset that is under way, or null.
Core::TemporaryPasswordState* ActivePasswordReset();

/// Changes the screen through the context's screen service.
Task<> GoTo(const QString& screenName, TransitionType transition);

}  // namespace Kivos::UI
