#pragma once

#include <QQuickItem>
#include <initializer_list>

#include "engine/canvas/control_refs.h"
#include "engine/runtime/behaviour.h"
#include "engine/runtime/waits.h"

namespace Kivos::Engine {

/// The base of every screen and widget: an item with the lifecycle of a `Behaviour`. It is active while it is visible,
/// counting its ancestors, and it first wakes once its whole template has been built.
///
/// `SetEnabled` switches the behaviour's steps; Qt's `setEnabled` (`ItemRef::SetInteractable`) switches its input.
class CanvasItem : public QQuickItem, public Behaviour {
  Q_OBJECT

 public:
  explicit CanvasItem(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

  bool IsActive() const { return isVisible(); }
  void SetActive(bool active) { Self().SetActive(active); }

  /// For the item's own alpha, scale and anchored position.
  ItemRef Self() { return this; }

 protected:
  /// A reference that the template must set, and the error to raise if it has not.
  struct Requirement {
    const QObject* Reference;
    QString Message;
  };
  /// Raises the message of the first reference that is missing.
  static void Require(std::initializer_list<Requirement> requirements);

  static float DeltaTime() { return FrameLoop::Instance().DeltaTime(); }

  void componentComplete() override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;

 private:
  void FollowVisibility();
};

/// Runs `OnDisable` and `OnDestroy` of every canvas item at or below `root`, which is about to be deleted.
void RetireItems(QQuickItem& root);

}  // namespace Kivos::Engine
