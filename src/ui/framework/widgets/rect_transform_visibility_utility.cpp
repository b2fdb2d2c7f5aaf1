/*
 * Counts how many corners of an item's bounding rectangle fall inside its window, in scene
 * coordinates.
 */
#include "ui/framework/widgets/rect_transform_visibility_utility.h"

#include <QQuickWindow>

namespace Kivos::UI {

int RectTransformVisibilityUtility::CountVisibleCorners(const QQuickItem* item) {
  if (!item || !item->isVisible() || !item->window()) return 0;
  const QSize screen = item->window()->size();
  const QRectF rect = item->boundingRect();
  int count = 0;
  for (const QPointF& corner : {rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight()}) {
    const QPointF point = item->mapToScene(corner);
    // In a window 600 high, y = 600 counts and y = 0 does not, as y grows downwards.
    count += point.x() >= 0 && point.x() < screen.width() && point.y() > 0 && point.y() <= screen.height();
  }
  return count;
}

}  // namespace Kivos::UI
