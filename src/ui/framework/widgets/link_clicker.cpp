/*
 * Finds the link under a released click and opens it, remembering it as the last one.
 */
#include "ui/framework/widgets/link_clicker.h"

#include "platform/links.h"

namespace Kivos::UI {

LinkClicker::LinkClicker(QQuickItem* parent) : CanvasItem(parent) {
  setAcceptedMouseButtons(Qt::LeftButton);
}

void LinkClicker::mouseReleaseEvent(QMouseEvent* event) {
  if (!text_) return;
  // `linkAt` expects coordinates of the text item, which may differ from this item's own.
  const QPointF point = mapToItem(text_, event->position());
  QString link;
  QMetaObject::invokeMethod(text_, "linkAt", Q_RETURN_ARG(QString, link), Q_ARG(qreal, point.x()),
                            Q_ARG(qreal, point.y()));
  if (link.isEmpty()) return;
  lastClickedLink_ = link;
  Platform::OpenUrl(link);
}

}  // namespace Kivos::UI
