#pragma once

#include <QImage>
#include <QQuickItem>
#include <functional>

#include "support/stepping.h"

namespace Kivos::Testing {

/// Uses the display's window as a person would: by what it shows, with real pointer and key events. A `name` is an
/// item's `objectName`, its text or its accessible name. What cannot be done throws, which fails the test.
///
/// The window is laid out every frame, but drawn only for a picture, because the software driver is slow.
class WindowDriver {
 public:
  /// The shown item of that name, or null. Of several, a control goes before a label, and then the topmost.
  QQuickItem* Find(const QString& name) const;
  bool Shows(const QString& name) const { return Find(name) != nullptr; }
  /// As `Find`, but gives the item five seconds of the clock to appear.
  QQuickItem& Item(const QString& name) const;
  QString TextOf(const QString& name) const { return Item(name).property("text").toString(); }

  /// Runs frames until the item is shown or the condition holds, however long the network takes.
  void WaitFor(const QString& name) const;
  void WaitFor(const QString& what, const std::function<bool()>& condition) const;

  /// Clicks the middle of the item, scrolling to it first if need be. Every input is followed by one frame.
  void Tap(const QString& name) const { Tap(Item(name)); }
  void Tap(QQuickItem& item) const;
  /// Points are in the window's coordinates, which are the canvas's at the usual size.
  void TapAt(QPointF point) const;
  /// With a short `duration` this is a flick; a `rest` before letting go makes it none.
  void Drag(QPointF from, QPointF to, Engine::Seconds duration = 200ms, Engine::Seconds rest = 0s) const;
  void Type(const QString& text) const;
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const;
  /// Taps the field, and types over whatever it holds.
  void Fill(const QString& field, const QString& text) const;

  static QPointF CentreOf(const QQuickItem& item) { return item.mapToScene(item.boundingRect().center()); }

  /// Draws the window.
  QImage Grab() const;
  /// Lets `settle` pass for fades and slides, and under `./dev screens` writes out/screens/NAME.png.
  void Picture(const QString& name, Engine::Seconds settle = 400ms) const;

 protected:
  /// Call whenever a new display has been made.
  static void TakeOverWindow();
};

}  // namespace Kivos::Testing
