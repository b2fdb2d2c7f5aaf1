/*
 * Fades a dialog through the transition service and deactivates it after a further delay.
 */
#include "ui/framework/popups/dialog_widget.h"

#include "core/app_context.h"
#include "ui/framework/transition_service.h"

namespace Kivos::UI {

Task<> DialogWidget::Show() {
  ++showings_;
  SetActive(true);
  co_await Context().TransitionService().DoTransitionIn(this, TransitionType::Fade);
}

Task<> DialogWidget::Hide() {
  const int showing = showings_;
  co_await Context().TransitionService().DoTransitionOut(this, TransitionType::Fade);
  Forget(CallLater(this, TransitionService::kDefaultOutDuration, [this, showing] {
    // Show, Hide, Show within the delay makes showings_ 2 while this callback holds 1, so the
    // dialog stays up.
    if (showing == showings_) HideImmediate();
  }));
}

void DialogWidget::HideImmediate() {
  CanvasGroup().SetAlpha(0);
  SetActive(false);
}

}  // namespace Kivos::UI
