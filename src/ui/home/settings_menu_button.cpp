/*
 * Animates a button that folds its options out and in. A tap, or a press outside the open options,
 * flips the state and starts `Turn`, with `RevealOptions` beside it when opening.
 * `isBusyAnimating_` blocks further flips until `Turn` has ended, and `OnDisable` puts everything
 * back to the folded state.
 */
#include "ui/home/settings_menu_button.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "engine/canvas/canvas.h"

namespace Kivos::UI {
namespace {

QColor Blend(const QColor& from, const QColor& to, float t) {
  return QColor::fromRgbF(std::lerp(from.redF(), to.redF(), t), std::lerp(from.greenF(), to.greenF(), t),
                          std::lerp(from.blueF(), to.blueF(), t), std::lerp(from.alphaF(), to.alphaF(), t));
}

}  // namespace

void SettingsMenuButton::Start() {
  Engine::ButtonRef(this).OnClick(this, [this] { OnPointerClick(); });
  if (Engine::Canvas* canvas = Engine::Canvas::Of(this)) {
    canvas->PointerPressed.Add(this, &SettingsMenuButton::OnPointerPressed);
  }
}

// An animation that is cut short would leave options that are faded but still take taps.
void SettingsMenuButton::OnDisable() {
  KivosButton::OnDisable();
  isBusyAnimating_ = false;
  settingsMenuIsOpen_ = false;
  HideOptions();
  settingsButtonImage_.SetColor(unselectedColor_);
  settingsButtonImage_.SetScale(1);
  settingsButtonImage_.Write("rotation", 0);
}

void SettingsMenuButton::OnPointerClick() {
  if (isBusyAnimating_) return;
  // Revealing can outlast the turn: at the default 0.1 seconds apart, the fifth option appears
  // after 0.4, while the turn takes 0.33. Unless stopped, it would go on showing options in a menu
  // that is folding.
  StopAllRoutines();
  settingsMenuIsOpen_ = !settingsMenuIsOpen_;
  Forget(Turn(settingsMenuIsOpen_));
  if (settingsMenuIsOpen_) Forget(RevealOptions());
}

void SettingsMenuButton::OnPointerPressed(QPointF scenePosition) {
  if (settingsMenuIsOpen_ && !settingsMenuOptions_->contains(settingsMenuOptions_->mapFromScene(scenePosition))) {
    OnPointerClick();
  }
}

Engine::Routine SettingsMenuButton::Turn(bool opening) {
  isBusyAnimating_ = true;
  const float seconds = opening ? selectAnimTime_ : unselectAnimTime_;
  const float degrees = opening ? selectRotateDegrees_ : unselectRotateDegrees_;
  const QEasingCurve& scaleCurve = opening ? selectScaleCurve_ : unselectScaleCurve_;
  for (float t = 0; t < 1;) {
    // Capped at 1, so the last step lands exactly on the end values. A duration of zero gets there
    // in a single step.
    t = seconds > 0 ? std::min(t + DeltaTime() / seconds, 1.0F) : 1.0F;
    const float s = glm::smoothstep(0.0F, 1.0F, t);
    settingsButtonImage_.SetColor(Blend(unselectedColor_, selectedColor_, opening ? s : 1 - s));
    // Both directions run from x to y, each by its own curve. With the defaults, closing also
    // starts at 0.66 and ends at 1.
    settingsButtonImage_.SetScale(
        static_cast<float>(std::lerp(scaleRange_.x(), scaleRange_.y(), scaleCurve.valueForProgress(t))));
    // Qt turns clockwise for a positive angle, the canvas counter-clockwise.
    settingsButtonImage_.Write("rotation", -s * degrees);
    // Opening needs full opacity from the first step, because the last closing faded it to 0.
    settingsMenuOptions_.SetAlpha(opening ? 1 : 1 - s);
    co_await NextFrame();
  }
  settingsButtonImage_.Write("rotation", 0);
  if (!opening) HideOptions();
  isBusyAnimating_ = false;
}

Engine::Routine SettingsMenuButton::RevealOptions() {
  // The list is read anew after each wait, as the children may have changed meanwhile.
  for (qsizetype index = settingsMenuOptions_->childItems().size() - 1; index >= 0; --index) {
    Engine::ItemRef(settingsMenuOptions_->childItems().value(index)).SetActive(true);
    co_await WaitForSeconds(Engine::Seconds(settingsMenuOptionTimeOffset_));
  }
}

void SettingsMenuButton::HideOptions() {
  if (!settingsMenuOptions_) return;
  for (QQuickItem* option : settingsMenuOptions_->childItems()) option->setVisible(false);
}

}  // namespace Kivos::UI
