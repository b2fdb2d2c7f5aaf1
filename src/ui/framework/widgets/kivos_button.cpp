/*
 * Turns mouse, key and screen-reader input into one `clicked` signal, and plays the optional
 * animations. All input ends in `Click`, which the flag `buttonEnabled_` can block; a running
 * animation holds that flag off, so a second click cannot start another.
 */
#include "ui/framework/widgets/kivos_button.h"

#include <QCursor>
#include <algorithm>
#include <cmath>
#include <utility>

namespace Kivos::UI {

KivosButton::KivosButton(QQuickItem* parent) : CanvasItem(parent) {
  setAcceptedMouseButtons(Qt::LeftButton);
  setAcceptHoverEvents(true);
  setActiveFocusOnTab(true);
  setCursor(Qt::PointingHandCursor);
}

void KivosButton::OnEnable() {
  if (!animateOnEnable_) return;
  Forget(Animate(enableAnimTime_, [this](float t) {
    ApplyScale(enableScaleRange_, enableScaleCurve_.valueForProgress(t));
    // Clamped, because a curve that overshoots would give an alpha outside 0 to 1; the scale may
    // overshoot.
    canvasGroup_.SetAlpha(static_cast<float>(std::clamp(enableAlphaCurve_.valueForProgress(t), 0.0, 1.0)));
  }));
}

void KivosButton::OnDisable() {
  // A cut-short animation never reaches the line that sets this again. Hiding the button therefore
  // also ends a `SetButtonEnabled(false)`.
  buttonEnabled_ = true;
  // An animation that was cut short must not leave the button shrunk.
  if (animateOnClick_) ApplyScale(clickScaleRange_, 1);
  SetPressed(false);
  SetHovered(false);
}

void KivosButton::Click() {
  if (!buttonEnabled_ || !isEnabled()) return;
  if (animateOnClick_) return Forget(AnimateClick());
  emit clicked();
}

Engine::Routine KivosButton::AnimateClick() {
  co_await Animate(clickAnimTime_,
                   [this](float t) { ApplyScale(clickScaleRange_, clickScaleCurve_.valueForProgress(t)); });
  // Sent only after the animation, so a button hidden meanwhile may not act.
  emit clicked();
}

Engine::Routine KivosButton::Animate(float seconds, std::function<void(float)> apply) {
  buttonEnabled_ = false;
  for (float t = 0; t < 1;) {
    // With 0.5 seconds and frames of 0.125, `apply` gets 0.25, 0.5, 0.75 and 1; the cap makes the
    // last value exactly 1.
    t = seconds > 0 ? std::min(t + DeltaTime() / seconds, 1.0f) : 1;
    apply(t);
    co_await NextFrame();
  }
  buttonEnabled_ = true;
}

void KivosButton::ApplyScale(QPointF range, qreal at) const {
  buttonGroup_.SetScale(static_cast<float>(std::lerp(range.x(), range.y(), at)));
}

void KivosButton::mousePressEvent(QMouseEvent* /*event*/) {
  SetPressed(true);
}

void KivosButton::mouseMoveEvent(QMouseEvent* event) {
  // Dragging off the button releases it visually, and dragging back presses it again.
  SetPressed(contains(event->position()));
}

void KivosButton::mouseReleaseEvent(QMouseEvent* event) {
  SetPressed(false);
  if (contains(event->position())) Click();
}

void KivosButton::keyPressEvent(QKeyEvent* event) {
  const bool activates =
      event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space;
  // Other keys stay unaccepted and go on to the parent; a held key is accepted but clicks only
  // once.
  event->setAccepted(activates);
  if (activates && !event->isAutoRepeat()) Click();
}

void KivosButton::SetPressed(bool pressed) {
  if (std::exchange(pressed_, pressed) != pressed) emit pressedChanged();
}

void KivosButton::SetHovered(bool hovered) {
  if (std::exchange(hovered_, hovered) != hovered) emit hoveredChanged();
}

}  // namespace Kivos::UI
