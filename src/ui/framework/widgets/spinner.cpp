/*
 * Fades the indicator by feeding frame time to a number animation and copying its value to the
 * alpha each frame. Showing activates the item first; hiding deactivates it once the fade has
 * ended.
 */
#include "ui/framework/widgets/spinner.h"

namespace Kivos::UI {
namespace {

constexpr float kFadeSeconds = 0.25f;

}  // namespace

void Spinner::Awake() {
  Require({{progressForeground_, "ProgressForeground not set!"},
           {progressBackground_, "ProgressBackground not set!"},
           {canvasGroup_, "CanvasGroup not set!"},
           {rotationAnimation_, "RotationAnimation not set!"}});
}

void Spinner::Update() {
  opacityAnimation_.UpdateAnimation(DeltaTime());
  canvasGroup_.SetAlpha(opacityAnimation_.AnimatedValue());
}

void Spinner::Show() {
  if (isShown_) return;
  SetShown(true);
  canvasGroup_.SetAlpha(0);
  SetActive(true);
  // The new, empty callback replaces that of a fade-out still running, which would otherwise
  // deactivate the spinner.
  opacityAnimation_.Animate(0, 1, kFadeSeconds, {});
}

void Spinner::Hide() {
  if (!isShown_) return;
  SetShown(false);
  opacityAnimation_.Animate(1, 0, kFadeSeconds, [this] { SetActive(false); });
}

void Spinner::HideImmediate() {
  if (!isShown_) return;
  SetShown(false);
  opacityAnimation_.Stop();
  canvasGroup_.SetAlpha(0);
  SetActive(false);
}

void Spinner::SetShown(bool shown) {
  isShown_ = shown;
  if (rotationAnimation_) QMetaObject::invokeMethod(rotationAnimation_, shown ? "restart" : "stop");
  emit shownChanged();
}

}  // namespace Kivos::UI
