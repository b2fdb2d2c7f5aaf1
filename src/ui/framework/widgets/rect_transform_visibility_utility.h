#pragma once

#include <QQuickItem>

namespace Kivos::UI {

/// Whether an active item lies in its window, judged by its four corners. The window's left and bottom edges count as
/// inside, its right and top edges as outside.
class RectTransformVisibilityUtility {
 public:
  /// At least one corner.
  static bool IsVisible(const QQuickItem* item) { return CountVisibleCorners(item) > 0; }
  static bool IsFullyVisible(const QQuickItem* item) { return CountVisibleCorners(item) == 4; }

 private:
  static int CountVisibleCorners(const QQuickItem* item);
};

}  // namespace Kivos::UI
