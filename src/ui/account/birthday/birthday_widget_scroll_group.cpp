/*
 * Drives a scrolling wheel of text labels with one selected. While a finger is down or the wheel
 * flies, `Update` derives the selection from the scroll position; at rest it works the other way
 * and glides the wheel to the selected label. Taps, releases and arrow keys only choose an index,
 * and the gliding follows from that.
 */
#include "ui/account/birthday/birthday_widget_scroll_group.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/template.h"
#include "engine/canvas/tween.h"
#include "platform/log.h"

namespace Kivos::UI {
namespace {

constexpr float kSmoothTime = 0.15f;
/// In canvas units a second. A slower wheel snaps.
constexpr qreal kSnapSpeed = 20;
constexpr int kSelectedFontSize = 24;
constexpr int kUnselectedFontSize = 18;

}  // namespace

BirthdayWidgetScrollGroup::BirthdayWidgetScrollGroup(QQuickItem* parent) : CanvasItem(parent) {
  // Without this Qt would not call `childMouseEventFilter`.
  setFiltersChildMouseEvents(true);
}

void BirthdayWidgetScrollGroup::ConfigureScrollGroup(const QStringList& values) {
  SetLabels(values);
  // Clamps the old selection to the new list: index 11 in a list cut to 6 becomes 5, and listeners
  // hear of it.
  SetSelectedIndex(selectedIndex_);
}

void BirthdayWidgetScrollGroup::ConfigureScrollGroup(const std::vector<int>& values) {
  // Equal length is taken to mean equal numbers, so this suits lists that start at a fixed value,
  // such as days from 1.
  if (std::ssize(values) == Count()) return;
  QStringList texts;
  for (const int value : values) texts << QString::number(value);
  SetLabels(texts);
  UpdateSelectedIndex();
}

void BirthdayWidgetScrollGroup::SetLabels(const QStringList& values) {
  while (Count() > values.size()) RemoveTextLabelAtIndex(Count() - 1);
  while (Count() < values.size()) AddTextLabel();
  for (int i = 0; i < Count(); ++i) textLabels_[i].SetText(values[i]);
  labelLayoutGroup_.RebuildLayout();
}

void BirthdayWidgetScrollGroup::AddTextLabel() {
  textLabels_.emplace_back(Engine::Instantiate(textLabelToInstantiate_, labelLayoutGroup_));
  SetLabelSelected(Count() - 1, Count() - 1 == selectedIndex_);
}

void BirthdayWidgetScrollGroup::RemoveTextLabelAtIndex(int index) {
  Engine::Destroy(textLabels_[index]);
  textLabels_.erase(textLabels_.begin() + index);
}

void BirthdayWidgetScrollGroup::SetSelectedIndex(int index) {
  index = Clamped(index);
  // Listeners may reconfigure this wheel and so come back here; stopping at an unchanged index
  // ends that loop.
  if (index == selectedIndex_) return;
  SetLabelSelected(selectedIndex_, false);
  selectedIndex_ = index;
  SetLabelSelected(selectedIndex_, true);
  OnUpdateSelection.Invoke();
}

void BirthdayWidgetScrollGroup::SetSelectedIndexImmediate(int index) {
  velocity_ = 0;
  // The wheel moves first: a listener that reconfigures it selects by its position.
  scrollRect_.SetPosition({0, LabelSpacing() * Clamped(index)});
  // Otherwise the next `Update` would take the jump for a very fast scroll.
  lastContentY_ = ContentY();
  SetSelectedIndex(index);
  // `SetSelectedIndex` skips the styling when the index stays the same.
  SetLabelSelected(selectedIndex_, true);
}

void BirthdayWidgetScrollGroup::SetLabelSelected(int index, bool selected) {
  // After a list was shortened, the old selection may point past its end.
  if (index >= Count()) return;
  textLabels_[index].SetFont(selected ? kSelectedFontSize : kUnselectedFontSize, selected);
  textLabels_[index].SetColor(selected ? SelectedColor : UnselectedColor);
}

void BirthdayWidgetScrollGroup::UpdateSelectedIndexForLocalYPosition(qreal y) {
  // With labels 40 apart, a position of 95 gives 2.375 and so index 2. An empty wheel has spacing
  // 0, which the check keeps out of the division.
  if (Count() > 0) SetSelectedIndex(static_cast<int>(std::nearbyint(y / LabelSpacing())));
}

int BirthdayWidgetScrollGroup::Clamped(int index) const {
  // The inner `max` keeps the upper bound from falling to -1 on an empty wheel, where `std::clamp`
  // would be undefined.
  return std::clamp(index, 0, std::max(Count() - 1, 0));
}

qreal BirthdayWidgetScrollGroup::LabelSpacing() const {
  return textLabels_.empty() ? 0 : textLabels_.front()->height() + labelLayoutGroup_.Read("spacing").toReal();
}

void BirthdayWidgetScrollGroup::Update() {
  if (!InputEnabled) scrollRect_.StopMovement();
  if (DeltaTime() <= 0) return;

  const qreal y = ContentY();
  const qreal speed = (y - lastContentY_) / DeltaTime();
  // A flick stands still for its first frame.
  const bool flying = scrollRect_.IsFlicking() && (speed == 0 || std::abs(speed) > kSnapSpeed);
  if (isPointerDown_ || flying) {
    // Remembered until the release, when the dragging itself may already be over.
    pressIsDrag_ = pressIsDrag_ || scrollRect_.IsDragging();
    UpdateSelectedIndex();
    // The gliding starts from this speed, so the wheel does not jerk when it is let go.
    velocity_ = static_cast<float>(speed);
  } else if (const auto target = static_cast<float>(GetTargetContentYPositionForSelectedIndex()); y != target) {
    const float next = Engine::SmoothDamp(static_cast<float>(y), target, velocity_, kSmoothTime, DeltaTime());
    // The smoothing alone never quite arrives, and the window would be drawn anew for ever.
    scrollRect_.SetPosition({0, std::abs(next - target) < 0.1f ? target : next});
  }
  lastContentY_ = ContentY();
}

bool BirthdayWidgetScrollGroup::childMouseEventFilter(QQuickItem* /*item*/, QEvent* event) {
  // A press that is taken away or cancelled brings no release, and the wheel would wait for one
  // without ever settling.
  if (event->type() == QEvent::UngrabMouse || event->type() == QEvent::TouchCancel) isPointerDown_ = false;
  // Wheel events are pointer events in Qt too, and their scroll phases would pass for a press and
  // a release.
  if (!event->isPointerEvent() || event->type() == QEvent::Wheel) return false;

  const auto* pointer = static_cast<QPointerEvent*>(event);
  if (pointer->isBeginEvent()) {
    isPointerDown_ = true;
    // A press on a flying wheel catches it, and its release must not count as a tap on a label.
    pressIsDrag_ = scrollRect_.IsFlicking();
  } else if (pointer->isEndEvent() && std::exchange(isPointerDown_, false)) {
    const bool isTap = !pressIsDrag_ && !scrollRect_.IsDragging();
    // In a wheel 200 high, a tap at 140 lies 40 below the middle: with labels 40 apart, that
    // selects the next one.
    const qreal belowMiddle = mapFromScene(pointer->points().front().scenePosition()).y() - height() / 2;
    LoggingErrors([&] { UpdateSelectedIndexForLocalYPosition(ContentY() + (isTap ? belowMiddle : 0)); });
  }
  // Never swallows the event, so the scrolling beneath still gets it.
  return false;
}

void BirthdayWidgetScrollGroup::keyPressEvent(QKeyEvent* event) {
  const int step = event->key() == Qt::Key_Down ? 1 : event->key() == Qt::Key_Up ? -1 : 0;
  // Other keys stay unaccepted and go on to the parent item; their step of 0 changes nothing
  // below.
  event->setAccepted(step != 0);
  LoggingErrors([&] { SetSelectedIndex(selectedIndex_ + step); });
}

}  // namespace Kivos::UI
