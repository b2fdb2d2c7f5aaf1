/*
 * Slides an error toast in and out, with isShown_ deciding whether a call to show or hide has any
 * effect.
 */
#include "ui/framework/popups/error_popup_window.h"

#include <utility>

#include "engine/canvas/tween.h"

namespace Kivos::UI {
namespace {

constexpr auto kSlideTime = 250ms;

}  // namespace

ErrorPopupWindow::ErrorPopupWindow(QQuickItem* parent) : Widget(parent) {
  Self().SetAnchoredPosition(kStartPosition);
}

void ErrorPopupWindow::Start() {
  Require({{closeButton_, "CloseButton Button not found!"}});
  closeButton_.OnClick(this, [this] { Hide(); });
  // A Show made before this point has set isShown_ and keeps the toast active; otherwise it starts
  // inactive.
  SetActive(isShown_);
}

void ErrorPopupWindow::Show(const QString& error, float duration) {
  if (std::exchange(isShown_, true)) return;
  SetActive(true);
  textMesh_.SetText(error);
  Forget(Engine::TweenAnchoredPosition(this, kEndPosition, kSlideTime));
  // A timer left from an earlier showing, closed by hand, would otherwise hide this one too soon.
  pendingHide_.Cancel();
  if (duration > 0) pendingHide_ = CallLater(this, Engine::Seconds(duration), [this] { Hide(); });
}

void ErrorPopupWindow::Hide() {
  if (std::exchange(isShown_, false)) Forget(SlideOut());
}

Task<> ErrorPopupWindow::SlideOut() {
  if (co_await Engine::TweenAnchoredPosition(this, kStartPosition, kSlideTime)) SetActive(false);
}

void ErrorPopupWindow::HideImmediate() {
  if (!std::exchange(isShown_, false)) return;
  // A slide still running would move the toast away from the start position set next.
  Engine::StopTweens(this);
  Self().SetAnchoredPosition(kStartPosition);
  SetActive(false);
}

}  // namespace Kivos::UI
