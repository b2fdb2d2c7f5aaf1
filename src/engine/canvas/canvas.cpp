/*
 * Lays a scaled item over a window and ties Qt Quick's animations, focus and presses to it. The
 * constructor starts the shared clock, fits the canvas and filters the window's events. In each
 * drawing step the clock advances running animations and the canvas takes the focus from hidden or
 * disabled items. A press meets the filter before any item does: it is swallowed while presses are
 * blocked, otherwise it may end an editing and is then announced.
 */
#include "engine/canvas/canvas.h"

#include <QAnimationDriver>
#include <QCoreApplication>
#include <QQuickWindow>
#include <cmath>

#include "engine/canvas/canvas_item.h"
#include "engine/canvas/tinted_image.h"
#include "engine/runtime/frame_loop.h"
#include "platform/log.h"

namespace Kivos::Engine {
namespace {

/// Advances Qt's animations once a frame, by the frame loop's time.
class AnimationClock : public QAnimationDriver {
 public:
  /// Qt allows one driver, so it stays for the rest of the application's life.
  static void InstallOnce() {
    // The application owns the driver; once it has deleted it, the pointer is empty and the next
    // canvas makes a new one.
    static QPointer<AnimationClock> clock;
    if (!clock) clock = new AnimationClock;
  }

  // Rounds the running sum and not each frame, so errors do not add up: frames of 16.6 ms give 17,
  // 33 and 50.
  qint64 elapsed() const override { return std::llround(seconds_ * 1000); }

 protected:
  void start() override {
    seconds_ = 0;
    QAnimationDriver::start();
  }

 private:
  AnimationClock() : QAnimationDriver(QCoreApplication::instance()) {
    install();
    FrameLoop::Instance().Drawing.Add(this, [this] {
      if (!isRunning()) return;
      seconds_ += FrameLoop::Instance().UnscaledDeltaTime();
      advance();
    });
  }

  double seconds_ = 0;
};

// True only for touch and mouse events, which the cast to `QPointerEvent` in `eventFilter` relies
// on.
bool IsPress(const QEvent& event) {
  if (event.type() == QEvent::TouchBegin) return true;
  return event.type() == QEvent::MouseButtonPress && static_cast<const QMouseEvent&>(event).button() == Qt::LeftButton;
}

}  // namespace

Canvas::Canvas(QQuickWindow& window) {
  AnimationClock::InstallOnce();
  setObjectName("Canvas");
  setParentItem(window.contentItem());
  // Scaling about the default centre would move the canvas off the window's corner.
  setTransformOrigin(TopLeft);
  setZ(1);
  FitToWindow();
  connect(&window, &QWindow::widthChanged, this, &Canvas::FitToWindow);
  connect(&window, &QWindow::heightChanged, this, &Canvas::FitToWindow);
  window.installEventFilter(this);

  // Qt Quick would go on typing into a field that has been hidden.
  FrameLoop::Instance().Drawing.Add(this, [this] {
    const QQuickItem* focused = FocusedItem();
    if (focused && !(focused->isVisible() && focused->isEnabled())) EndEditing();
  });
}

Canvas::~Canvas() {
  // Has to happen here, while the children are still attached; the base destructor lets go of
  // them.
  RetireItems(*this);
}

Canvas* Canvas::Of(const QQuickItem* item) {
  for (QQuickItem* above = item->parentItem(); above; above = above->parentItem()) {
    if (auto* canvas = qobject_cast<Canvas*>(above)) return canvas;
  }
  return nullptr;
}

// At a scale of 0.5 and a device pixel ratio of 2, one unit is one pixel. A missing canvas or
// window counts as 1.
qreal Canvas::PixelsPerUnit(const QQuickItem* item) {
  const Canvas* canvas = Of(item);
  return (canvas ? canvas->scale() : 1) * (item->window() ? item->window()->effectiveDevicePixelRatio() : 1);
}

void Canvas::Stretch(QQuickItem& child) {
  const auto fit = [this, &child] { child.setSize(size()); };
  fit();
  // The width is enough to follow, as the height is the same after every fit. With `child` as
  // context the connection ends when it is destroyed.
  connect(this, &QQuickItem::widthChanged, &child, fit);
}

void Canvas::FitToWindow() {
  if (!window() || window()->height() <= 0) return;
  setScale(window()->height() / kReferenceSize.height());
  // Uses the scale just set: a window of 1000 by 448 gives 0.5 and a canvas of 2000 by 896.
  setSize({window()->width() / scale(), kReferenceSize.height()});
  for (TintedImage* image : Descendants<TintedImage>(this)) image->update();
}

QQuickItem* Canvas::FocusedItem() const {
  // Not the window's active focus item, which is nothing while another window has the keyboard.
  QQuickItem* item = window() ? window()->contentItem()->scopedFocusItem() : nullptr;
  while (item && item->isFocusScope() && item->scopedFocusItem()) item = item->scopedFocusItem();
  // Focus in the same window but outside the canvas counts as none.
  return item && isAncestorOf(item) ? item : nullptr;
}

void Canvas::EndEditing() {
  if (QQuickItem* focused = FocusedItem()) focused->setFocus(false);
}

bool Canvas::eventFilter(QObject* /*watched*/, QEvent* event) {
  if (!IsPress(*event)) return false;
  if (pressesBlocked_) return true;

  const QPointF position = static_cast<QPointerEvent*>(event)->point(0).position();
  const QQuickItem* focused = FocusedItem();
  // The press is in scene coordinates, while `contains` expects the item's own. Editing ends
  // before the listeners below run.
  if (focused && !focused->contains(focused->mapFromScene(position))) EndEditing();
  LoggingErrors([&] { PointerPressed.Invoke(position); });
  return false;
}

}  // namespace Kivos::Engine
