/*
 * Finds items by walking the tree under the window's content item, and sends mouse and key events
 * to where they lie. `TakeOverWindow` has to come first: it stops the drawing and has the tree
 * laid out in each frame, which the searches and clicks depend on. The input methods end by
 * running a frame, so the next call meets the result.
 */
#include "support/window_driver.h"

#include <QQuickWindow>
#include <QTest>
#include <algorithm>

#include "engine/canvas/control_refs.h"
#include "engine/render/display.h"
#include "engine/render/scene_view.h"

namespace Kivos::Testing {
namespace {

constexpr int kFrameMilliseconds = 16;

QQuickWindow& Window() {
  const Engine::Display* display = Engine::Display::Instance();
  if (!display || !display->Window()) throw Error("There is no window");
  return *display->Window();
}

/// Swallows the window's requests to be drawn.
class DrawingBlocker : public QObject {
 public:
  using QObject::QObject;

  // True ends the delivery here, so the window never sees the request; other events pass.
  bool eventFilter(QObject* /*watched*/, QEvent* event) override { return event->type() == QEvent::UpdateRequest; }
};

QString AccessibleName(const QQuickItem& item) {
  for (const QObject* child : item.children()) {
    // The attached object's class is not in Qt's public interface, so it is known by its class
    // name.
    if (child->inherits("QQuickAccessibleAttached")) return child->property("name").toString();
  }
  return {};
}

/// 0 if the item does not go by the name; otherwise the higher, the more likely that it is the one meant.
int Fit(const QQuickItem& item, const QString& name) {
  // A button "Next" scores 2 and the label inside it 1, so the button is the one found.
  if (item.objectName() == name) return 3;
  if (item.property("text") != name && AccessibleName(item) != name) return 0;
  return item.inherits("QQuickText") ? 1 : 2;
}

void Search(QQuickItem& item, const QString& name, QQuickItem*& best, int& bestFit) {
  // Leaving here skips the children as well, so nothing inside a hidden or fully transparent item
  // can be found.
  if (!item.isVisible() || item.opacity() == 0) return;
  // With `>=`, the later of two equal fits wins; a parent is met before its children.
  if (const int fit = Fit(item, name); fit > 0 && fit >= bestFit) {
    best = &item;
    bestFit = fit;
  }
  for (QQuickItem* child : item.childItems()) Search(*child, name, best, bestFit);
}

void LayOut(QQuickItem& item) {
  if (&item == Engine::Display::Instance()->View()) return;  // It draws when it is polished.
  if (!item.isVisible()) return;
  // Children go first, so that a parent which arranges or measures them finds them finished.
  for (QQuickItem* child : item.childItems()) LayOut(*child);
  item.ensurePolished();
}

void ScrollTo(const QQuickItem& item) {
  // Goes from the innermost scroll view outwards and maps the centre afresh each time, because
  // scrolling an inner view moves the item within the outer ones.
  for (QQuickItem* above = item.parentItem(); above; above = above->parentItem()) {
    if (!above->inherits("QQuickFlickable")) continue;
    const QPointF centre = above->mapFromScene(WindowDriver::CentreOf(item));
    const Engine::ScrollViewRef view(above);
    QPointF position = view.Position();
    // Leaves an axis alone if the centre is already in view. Otherwise, with an extent of 600 and
    // nothing scrolled, a centre at 900 gives 900 - 300 = 600, which puts it in the middle;
    // content of 1000 would limit that to 400.
    const auto centreOn = [&](qreal& scrolled, qreal at, qreal extent, const char* contentExtent) {
      if (at >= 0 && at < extent) return;
      scrolled = std::clamp(scrolled + at - extent / 2, 0.0, std::max(0.0, view.Read(contentExtent).toReal() - extent));
    };
    centreOn(position.rx(), centre.x(), above->width(), "contentWidth");
    centreOn(position.ry(), centre.y(), above->height(), "contentHeight");
    if (position != view.Position()) view.SetPosition(position);
  }
}

}  // namespace

void WindowDriver::TakeOverWindow() {
  // The window is the blocker's parent and deletes it, so each new window needs its own.
  Window().installEventFilter(new DrawingBlocker(&Window()));
  Window().requestActivate();
  if (!QTest::qWaitForWindowActive(&Window(), 60'000)) throw Error("The window never got the keyboard");
  QQuickItem* root = Window().contentItem();
  Engine::FrameLoop::Instance().Drawing.Add(root, [root] { LayOut(*root); });
}

QQuickItem* WindowDriver::Find(const QString& name) const {
  QQuickItem* best = nullptr;
  int bestFit = 0;
  Search(*Window().contentItem(), name, best, bestFit);
  return best;
}

QQuickItem& WindowDriver::Item(const QString& name) const {
  // The five seconds are counted in frames, so a slow machine gets as many tries as a fast one.
  for (Engine::Seconds waited = 0s; waited < 5s; waited += kFrame) {
    if (QQuickItem* item = Find(name)) return *item;
    StepFrames();
  }
  throw Error("The window does not show \"" + name + "\"");
}

void WindowDriver::WaitFor(const QString& name) const {
  WaitFor("\"" + name + "\"", [&] { return Shows(name); });
}

void WindowDriver::WaitFor(const QString& what, const std::function<bool()>& condition) const {
  if (!WaitUntil(condition)) throw Error("Waited in vain for " + what);
}

void WindowDriver::Tap(QQuickItem& item) const {
  // Something may have changed since the last frame, and both the scrolling and the click need
  // current positions.
  LayOut(*Window().contentItem());
  ScrollTo(item);
  TapAt(CentreOf(item));
}

void WindowDriver::TapAt(QPointF point) const {
  if (!QRect({}, Window().size()).contains(point.toPoint())) throw Error("The tap would miss the window");
  QTest::mouseClick(&Window(), Qt::LeftButton, {}, point.toPoint());
  StepFrames();
}

void WindowDriver::Drag(QPointF from, QPointF to, Engine::Seconds duration, Engine::Seconds rest) const {
  // The delays only date the events; nothing sleeps.
  QTest::mousePress(&Window(), Qt::LeftButton, {}, from.toPoint());
  // Even a duration shorter than a frame gives two moves.
  const int steps = std::max(2, static_cast<int>(duration / kFrame));
  for (int step = 1; step <= steps; ++step) {
    StepFrames();
    QTest::mouseMove(&Window(), (from + (to - from) * step / steps).toPoint(), kFrameMilliseconds);
  }
  Advance(rest);
  // `Advance` moved only the frame clock, so the release carries the rest in its own date: 500 ms
  // becomes 501.
  QTest::mouseRelease(&Window(), Qt::LeftButton, {}, to.toPoint(), 1 + static_cast<int>(rest.count() * 1000));
  StepFrames();
}

void WindowDriver::Type(const QString& text) const {
  for (const QChar character : text) {
    // Qt's codes for letters and digits are those of the upper-case characters; the text passed
    // along keeps the case, so "a" is Key_A with "a".
    QTest::sendKeyEvent(QTest::Click, &Window(), static_cast<Qt::Key>(character.toUpper().unicode()), character, {});
  }
  StepFrames();
}

void WindowDriver::Press(Qt::Key key, Qt::KeyboardModifiers modifiers) const {
  QTest::keyClick(&Window(), key, modifiers);
  StepFrames();
}

void WindowDriver::Fill(const QString& field, const QString& text) const {
  Tap(field);
  // Deleting separately from typing means that an empty `text` clears the field.
  Press(Qt::Key_A, Qt::ControlModifier);
  Press(Qt::Key_Delete);
  Type(text);
}

QImage WindowDriver::Grab() const {
  // This renders directly, without the update requests that are being swallowed.
  return Window().grabWindow();
}

void WindowDriver::Picture(const QString& name, Engine::Seconds settle) const {
  QTest::mouseMove(&Window(), {1, 1});  // A finger leaves nothing hovered.
  Advance(settle);
  const QString folder = qEnvironmentVariable("KIVOS_SCREENS_DIR");
  // The time has passed even if no picture is wanted, so the test goes on from the same state.
  if (folder.isEmpty()) return;
  const QString path = folder + "/" + name + ".png";
  if (!Grab().save(path)) throw Error("Cannot write " + path);
}

}  // namespace Kivos::Testing
