#pragma once

#include <QQuickItem>

#include "platform/event.h"

namespace Kivos::Engine {

/// The root of the user interface, laid over the 3-D picture of a window. It is always 896 units high and as wide as
/// the window's shape makes it: 414 on the reference phone.
///
/// From the first canvas on, Qt Quick's own motion (flicks, the animations of templates) runs on the frame loop's
/// clock.
class Canvas : public QQuickItem {
  Q_OBJECT

 public:
  static constexpr QSizeF kReferenceSize{414, 896};

  explicit Canvas(QQuickWindow& window);
  ~Canvas() override;

  /// The canvas that `item` is on, or null.
  static Canvas* Of(const QQuickItem* item);
  /// Pixels of the display to one unit of the canvas that `item` is on.
  static qreal PixelsPerUnit(const QQuickItem* item);

  /// Makes `child` cover the whole canvas from now on.
  void Stretch(QQuickItem& child);

  /// The item of the canvas that has the keyboard's focus, or null.
  QQuickItem* FocusedItem() const;
  /// Takes the focus from whichever item has it, which ends a field's editing.
  void EndEditing();

  /// While set, presses reach no item.
  void SetPressesBlocked(bool blocked) { pressesBlocked_ = blocked; }

  /// Raised for each press of a finger or the left button, in scene coordinates, before any item hears of it.
  Event<QPointF> PointerPressed;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FitToWindow();

  bool pressesBlocked_ = false;
};

}  // namespace Kivos::Engine
