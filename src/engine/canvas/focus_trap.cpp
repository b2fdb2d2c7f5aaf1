#include "engine/canvas/focus_trap.h"

#include <QKeyEvent>
#include <QQuickWindow>
#include <utility>

#include "engine/canvas/canvas.h"

namespace Kivos::Engine {

FocusTrap::FocusTrap(QQuickItem* parent) : QQuickItem(parent) {}

bool FocusTrap::IsHolding() const {
  return area_ && window_ && isVisible() && isEnabled();
}

void FocusTrap::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if (change == ItemSceneChange) {
    if (window_) window_->removeEventFilter(this);
    window_ = data.window;
    // A filter installed later runs earlier, so the trap of a popup opened over another popup decides first.
    if (window_) window_->installEventFilter(this);
  }
  if (change == ItemSceneChange || change == ItemVisibleHasChanged || change == ItemEnabledHasChanged) FollowState();
}

void FocusTrap::FollowState() {
  const bool holding = IsHolding();
  if (holding == std::exchange(holding_, holding) || !holding) return;
  Canvas* canvas = Canvas::Of(this);
  const QQuickItem* focused = canvas ? canvas->FocusedItem() : nullptr;
  if (focused && !area_->isAncestorOf(focused)) canvas->EndEditing();
}

bool FocusTrap::eventFilter(QObject* /*watched*/, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !IsHolding()) return false;
  const auto& key = static_cast<const QKeyEvent&>(*event);
  const bool backwards = key.key() == Qt::Key_Backtab || key.modifiers().testFlag(Qt::ShiftModifier);
  if (key.key() != Qt::Key_Tab && key.key() != Qt::Key_Backtab) return false;
  MoveFocus(!backwards);
  return true;
}

void FocusTrap::MoveFocus(bool forward) const {
  const Canvas* canvas = Canvas::Of(this);
  QQuickItem* start = canvas ? canvas->FocusedItem() : nullptr;
  if (!start || !area_->isAncestorOf(start)) start = area_;
  // The chain runs through the whole window and round again, so it is followed until it meets an item of the area
  // or comes back to where it began.
  QQuickItem* first = nullptr;
  for (QQuickItem* item = start->nextItemInFocusChain(forward); item && item != start && item != first;
       item = item->nextItemInFocusChain(forward)) {
    if (area_->isAncestorOf(item)) return item->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    if (!first) first = item;
  }
}

}  // namespace Kivos::Engine
