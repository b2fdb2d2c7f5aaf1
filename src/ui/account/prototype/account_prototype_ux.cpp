/*
 * Steps through a list of dialogs with Next and Back, one transition at a time. Both buttons lead
 * to Step, which either starts an animated switch or, past either end of the list, raises the
 * event it was given. The index moves only when a switch has finished, so until then CurrentScreen
 * is the step being left.
 */
#include "ui/account/prototype/account_prototype_ux.h"

#include <algorithm>
#include <cmath>

namespace Kivos::UI {

void LogInScreen::SetActive(bool active) const {
  Fields.SetActive(active);
  Dialog.SetActive(active);
}

void AccountPrototypeUX::Start() {
  if (logInScreens_.isEmpty()) throw Error("LogInScreens is empty!");
  currentScreenIndex_ = 0;
  CurrentScreen().SetActive(true);
  contentRoot_.RebuildLayout();
  nextButton_.OnClick(this, [this] { Step(1, OnCompleteLoginUX); });
  backButton_.OnClick(this, [this] { Step(-1, OnBackButtonPressedOnFirstScreen); });
}

void AccountPrototypeUX::Step(int direction, const Event<>& atTheEnd) {
  // Clicks during a transition are ignored, as a second switch would start from an index that is
  // about to change.
  if (!switching_.IsDone()) return;
  const int index = currentScreenIndex_ + direction;
  // With three steps, Next on index 2 gives 3 and raises completion, and Back on index 0 gives -1
  // and raises the back event.
  if (index < 0 || index >= logInScreens_.size()) return atTheEnd.Invoke();
  switching_ = SwitchBy(direction);
}

Task<> AccountPrototypeUX::SwitchBy(int direction) {
  if (direction > 0) {
    co_await Animate(buttonAnimTime_, [this](float t) {
      // Easing curves may overshoot, hence the clamp. With the default fraction of 0.7, a curve
      // value of 0 gives scale 0.7, and 0.5 gives 0.85.
      const auto at = static_cast<float>(std::clamp(buttonScaleCurve_.valueForProgress(t), 0.0, 1.0));
      nextButton_.SetScale(std::lerp(buttonScaleFrac_, 1.0f, at));
    });
  }

  const LogInScreen& from = CurrentScreen();
  const LogInScreen& to = *logInScreens_.at(currentScreenIndex_ + direction);
  // The new step is shown before its sizes are read below. The old fields vanish at once, but the
  // old dialog stays until it has slid out.
  to.SetActive(true);
  from.Fields.SetActive(false);
  // At a width of 400, Next moves the old dialog from 0 to -400 and the new one from 400 to 0.
  // Back flips the signs.
  const qreal travel = direction * dialogContainer_.Size().width();
  const qreal dialogHeight = dialogContainer_.Size().height();
  const qreal fieldsHeight = fieldContainer_.Size().height();
  co_await Animate(transitionTime_, [&](float t) {
    // Eases in and out: t = 0.25 gives about 0.16, and 0.5 gives 0.5.
    const qreal s = t * t * (3 - 2 * t);
    from.Dialog.SetAnchoredPosition({-travel * s, 0});
    to.Dialog.SetAnchoredPosition({travel * (1 - s), 0});
    dialogContainer_.Write("height", std::lerp(dialogHeight, to.Dialog.Size().height(), s));
    fieldContainer_.Write("height", std::lerp(fieldsHeight, to.Fields.Size().height(), s));
    to.Fields.SetAlpha(t);
    contentRoot_.RebuildLayout();
  });

  from.Dialog.SetActive(false);
  currentScreenIndex_ += direction;
  contentRoot_.RebuildLayout();
}

Task<> AccountPrototypeUX::Animate(float seconds, std::function<void(float)> apply) {
  for (float t = 0; t < 1;) {
    // The last call gets exactly 1. With 0.2 seconds and frames of 0.15, t is 0.75 and then 1; a
    // duration of 0 applies 1 once.
    t = seconds > 0 ? std::min(t + DeltaTime() / seconds, 1.0f) : 1;
    apply(t);
    co_await NextFrame();
  }
}

}  // namespace Kivos::UI
