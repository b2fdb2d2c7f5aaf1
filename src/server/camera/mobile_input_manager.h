#pragma once

#include <vector>

#include "engine/canvas/canvas_item.h"

namespace Kivos::Server {

/// An area of the screen that takes drags.
class IInputManager {
 public:
  virtual ~IInputManager() = default;

  virtual bool IsEnabled() const = 0;
  virtual QQuickItem* InputArea() = 0;
  virtual void EnableInput(bool enable) = 0;
};

/// Turns a one-finger drag over itself into a `DragDeltaChangedEvent` each frame, which turns the avatar. When the
/// finger lifts, the deltas run on and die down. A mouse counts as one finger.
// The base is spelled in full for qmllint, which would otherwise not find it.
class MobileInputManager : public Kivos::Engine::CanvasItem, public IInputManager {
  Q_OBJECT

 public:
  /// From canvas units to a drag delta.
  static constexpr float kDragMultiplier = 0.3F;
  /// How much of the delta dies in a second.
  static constexpr float kSpeedMultiplier = 1;
  static constexpr float kMaxInertialDelta = 10;

  explicit MobileInputManager(QQuickItem* parent = nullptr);

  bool IsEnabled() const override { return IsActive(); }
  QQuickItem* InputArea() override { return this; }
  void EnableInput(bool enable) override { SetActive(enable); }

  /// `position` is in the item's own coordinates.
  void OnBeginDrag(int pointerId, QPointF position);
  void OnDrag(int pointerId, QPointF position);
  void OnEndDrag(int pointerId);

 protected:
  void Update() override;
  void OnDisable() override;

  void mousePressEvent(QMouseEvent* event) override { Track(*event); }
  void mouseMoveEvent(QMouseEvent* event) override { Track(*event); }
  void mouseReleaseEvent(QMouseEvent* event) override { Track(*event); }
  void touchEvent(QTouchEvent* event) override { Track(*event); }
  void mouseUngrabEvent() override { pointers_.clear(); }
  void touchUngrabEvent() override { pointers_.clear(); }

 private:
  struct Pointer {
    int Id;
    QPointF Position;
    QPointF PreviousPosition;
  };

  void Track(QPointerEvent& event);
  Pointer* Find(int pointerId);

  /// Those that are dragging.
  std::vector<Pointer> pointers_;
  std::size_t previousIdCount_ = 0;
  /// The last delta that was not zero, and after the release what is left of it.
  float dragDelta_ = 0;
  bool allowRotation_ = false;
};

}  // namespace Kivos::Server
