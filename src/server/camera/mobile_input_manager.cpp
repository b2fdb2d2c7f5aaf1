/*
 * Keeps a list of the pointers that drag over the item and turns it into drag events once a frame.
 * Qt's events add, move and remove pointers, while `Update` measures how far a single one has come
 * since the last frame. When the count falls from one to none, the last delta runs on until the
 * next one-finger drag or until the item is disabled.
 */
#include "server/camera/mobile_input_manager.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <algorithm>

#include "core/app_context.h"

namespace Kivos::Server {

MobileInputManager::MobileInputManager(QQuickItem* parent) : CanvasItem(parent) {
  setAcceptedMouseButtons(Qt::LeftButton);
  setAcceptTouchEvents(true);
}

void MobileInputManager::Track(QPointerEvent& event) {
  // Qt sends no moves or release after a press that was ignored, so a pointer is accepted even
  // before it counts as dragging.
  event.accept();
  if (event.type() == QEvent::TouchCancel) return pointers_.clear();
  const int threshold = QGuiApplication::styleHints()->startDragDistance();
  for (const QEventPoint& point : event.points()) {
    if (point.state() == QEventPoint::Released) {
      OnEndDrag(point.id());
    } else if (Find(point.id())) {
      // Asked before the distance, so a drag goes on when the finger returns to within the
      // threshold of its press.
      OnDrag(point.id(), point.position());
    } else if (QLineF(point.scenePressPosition(), point.scenePosition()).length() >= threshold) {
      OnBeginDrag(point.id(), point.position());
    }
  }
}

MobileInputManager::Pointer* MobileInputManager::Find(int pointerId) {
  const auto found = std::ranges::find(pointers_, pointerId, &Pointer::Id);
  return found == pointers_.end() ? nullptr : &*found;
}

void MobileInputManager::OnBeginDrag(int pointerId, QPointF position) {
  // Both positions start equal, so the way to the threshold adds no delta.
  if (!Find(pointerId)) pointers_.push_back({pointerId, position, position});
}

// A mouse reports many moves in a frame. They add up, since the previous position only advances with the frame.
void MobileInputManager::OnDrag(int pointerId, QPointF position) {
  if (Pointer* pointer = Find(pointerId)) pointer->Position = position;
}

void MobileInputManager::OnEndDrag(int pointerId) {
  std::erase_if(pointers_, [pointerId](const Pointer& pointer) { return pointer.Id == pointerId; });
}

void MobileInputManager::Update() {
  Core::EventBus& bus = Context().EventBus();
  if (pointers_.size() == 1) {
    allowRotation_ = false;
    const Pointer& finger = pointers_.front();
    const float delta = static_cast<float>(finger.Position.x() - finger.PreviousPosition.x()) * kDragMultiplier;
    // A finger that rests for a frame before it lifts still leaves its last movement to run on.
    if (delta != 0) dragDelta_ = delta;
    bus.Fire(EventTypes::DragDeltaChangedEvent, delta);
  } else if (pointers_.empty() && previousIdCount_ == 1) {
    // A last move of 50 units in one frame gives 15, which is cut to 10 and then shrinks by 1 a
    // second.
    dragDelta_ = std::clamp(dragDelta_, -kMaxInertialDelta, kMaxInertialDelta);
    allowRotation_ = true;
  }

  if (allowRotation_) {
    dragDelta_ += (dragDelta_ < 0 ? kSpeedMultiplier : -kSpeedMultiplier) * DeltaTime();
    bus.Fire(EventTypes::DragDeltaChangedEvent, dragDelta_);
  }

  previousIdCount_ = pointers_.size();
  for (Pointer& pointer : pointers_) pointer.PreviousPosition = pointer.Position;
}

void MobileInputManager::OnDisable() {
  pointers_.clear();
  // Otherwise the first update after enabling could take the emptied list for a finger that has
  // just lifted.
  previousIdCount_ = 0;
  dragDelta_ = 0;
  allowRotation_ = false;
}

}  // namespace Kivos::Server
