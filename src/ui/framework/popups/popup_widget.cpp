/*
 * Drives a popup from one progress value, animTime_, which Update moves towards 1 while shown_ is
 * set and back to 0 once it is cleared. ApplyState derives the scale, shade and opacities from it.
 * A popup reversed midway therefore continues from where it is, unless resetOnShow_ restarts it.
 */
#include "ui/framework/popups/popup_widget.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/canvas.h"

namespace Kivos::UI {

void PopupWidget::OnEnable() {
  SetComponentsActive(shown_);
}

void PopupWidget::Start() {
  if (Engine::Canvas* canvas = Engine::Canvas::Of(this))
    canvas->PointerPressed.Add(this, &PopupWidget::OnPointerPressed);
}

void PopupWidget::Show(float seconds) {
  shown_ = opened_ = true;
  SetActive(true);
  SetComponentsActive(true);
  shownTime_ = Engine::FrameLoop::Instance().Time();
  hideAfterSeconds_ = seconds;
  if (resetOnShow_) animTime_ = 0;
  ApplyState();
}

Task<> PopupWidget::HideAsync() {
  shown_ = false;
  while (animTime_ > 0) co_await NextFrame();
}

void PopupWidget::Update() {
  Animate();
  if (hideAfterSeconds_ != 0 && Engine::FrameLoop::Instance().Time() - shownTime_ > hideAfterSeconds_) Hide();
}

void PopupWidget::Animate() {
  if (shown_ && animTime_ < 1) {
    // With a showAnimTime_ of 0.2, a frame of 0.05 seconds adds 0.25, so four such frames show the
    // popup fully.
    animTime_ = std::min(1.0f, animTime_ + DeltaTime() / showAnimTime_);
    ApplyState();
  } else if (!shown_ && (animTime_ > 0 || opened_)) {
    animTime_ = std::max(0.0f, animTime_ - DeltaTime() / hideAnimTime_);
    opened_ = animTime_ > 0;
    if (!opened_) SetComponentsActive(false);
    ApplyState();
  }
}

void PopupWidget::ApplyState() {
  const QEasingCurve& curve = shown_ ? showCurve_ : hideCurve_;
  setScale(std::lerp(qreal{scaleFactor_}, 1.0, curve.valueForProgress(animTime_)));
  QColor shade = shadowColor_;
  shade.setAlphaF(shadowColor_.alphaF() * animTime_);
  shadowImage_.SetColor(shade);
  fadeGroup_.SetAlpha(animTime_);
  // Stays 0 up to half progress, then catches up: at 0.75 it is (0.75 - 0.5) / 0.5 = 0.5.
  contentGroup_.SetAlpha(std::clamp((animTime_ - 0.5f) / 0.5f, 0.0f, 1.0f));
}

void PopupWidget::SetComponentsActive(bool active) {
  contentGroup_.SetActive(active);
  shadowImage_.SetActive(active);
  panel_.SetActive(active);
}

void PopupWidget::OnPointerPressed(QPointF scenePosition) {
  if (!allowTapToDismiss_ || animTime_ < 1 || !IsActiveAndEnabled()) return;
  // The press comes in scene coordinates, while contains expects the panel's own. Without a panel,
  // any press hides the popup.
  if (!panel_ || !panel_->contains(panel_->mapFromScene(scenePosition))) Hide();
}

StoreTooltipPopupWidget::StoreTooltipPopupWidget(QQuickItem* parent) : PopupWidget(parent) {
  setAcceptedMouseButtons(Qt::LeftButton);
}

void StoreTooltipPopupWidget::mousePressEvent(QMouseEvent* event) {
  // Read before Hide clears shown_, or the press would be passed on even when it dismissed the
  // popup.
  event->setAccepted(IsShown());
  Hide();
}

}  // namespace Kivos::UI
