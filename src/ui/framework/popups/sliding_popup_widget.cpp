/*
 * Slides a sheet between two heights, and builds on it a sheet with two answers and one that asks
 * about a download's size. Open and Close act only when isOpened_ changes, and the sheet is
 * deactivated only after its slide down.
 */
#include "ui/framework/popups/sliding_popup_widget.h"

#include <utility>

#include "engine/canvas/tween.h"

namespace Kivos::UI {

SlidingPopupWidget::SlidingPopupWidget(QQuickItem* parent) : Widget(parent) {
  Self().SetAnchoredPosition({0, kHiddenY});
}

void SlidingPopupWidget::Open() {
  if (isOpened_) return;
  SetActive(true);
  // Undoes the SetInteractable(false) of HideImmediate, without which a reopened sheet would
  // ignore input.
  Self().SetInteractable(true);
  isOpened_ = true;
  Forget(
      Engine::TweenAnchoredPosition(this, {Self().AnchoredPosition().x(), kShownY}, kDuration, QEasingCurve::OutSine));
}

void SlidingPopupWidget::Close() {
  if (std::exchange(isOpened_, false)) Forget(SlideDown());
}

Task<> SlidingPopupWidget::SlideDown() {
  const QPointF hidden(Self().AnchoredPosition().x(), kHiddenY);
  if (co_await Engine::TweenAnchoredPosition(this, hidden, kDuration, QEasingCurve::InSine)) Hide();
}

void SlidingPopupWidget::HideImmediate() {
  if (!std::exchange(isOpened_, false)) return;
  Engine::StopTweens(this);
  Self().SetAnchoredPosition({Self().AnchoredPosition().x(), kHiddenY});
  // Out of sight, its buttons must be out of the keyboard's reach too.
  Self().SetInteractable(false);
}

void SlidingPopupWidget::LateUpdate() {
  // Derived from the position, so it follows slides and jumps alike: y = -724.25 gives 275.75 /
  // 551.5 = 0.5.
  const qreal openness = (Self().AnchoredPosition().y() - kHiddenY) / (kShownY - kHiddenY);
  if (std::exchange(openness_, openness) != openness) emit opennessChanged();
}

void SlidingPopupOkCancel::Awake() {
  Require({{okButton_, "_okButton was not set!"}, {cancelButton_, "_cancelButton was not set!"}});
  okButton_.OnClick(this, [this] { Answer(OkButtonPressed); });
  cancelButton_.OnClick(this, [this] { Answer(CancelButtonPressed); });
}

void SlidingPopupOkCancel::Answer(const Event<>& answer) {
  if (!isOpened_) return;  // A second tap while it slides away is no second answer.
  // Closing first clears isOpened_, so a handler may open the sheet again without having it closed
  // afterwards.
  Close();
  answer.Invoke();
}

void AssetIsTooBigWidget::Awake() {
  // The base wires both buttons, so leaving this out would make them dead.
  SlidingPopupOkCancel::Awake();
  Require({{title_, "_title was not set!"}});
}

void AssetIsTooBigWidget::Start() {
  title_.SetText(QString("This is over %1mb. Would you like to proceed?").arg(assetSizeMegabytes_));
}

}  // namespace Kivos::UI
