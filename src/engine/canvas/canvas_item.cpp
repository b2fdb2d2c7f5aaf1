#include "engine/canvas/canvas_item.h"

#include "platform/error.h"

namespace Kivos::Engine {

void CanvasItem::Require(std::initializer_list<Requirement> requirements) {
  for (const Requirement& requirement : requirements) {
    if (!requirement.Reference) throw Error(requirement.Message);
  }
}

void CanvasItem::componentComplete() {
  QQuickItem::componentComplete();
  FollowVisibility();
}

void CanvasItem::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if (change == ItemVisibleHasChanged || change == ItemSceneChange) FollowVisibility();
}

void CanvasItem::FollowVisibility() {
  // An item that loses its parent counts as visible to Qt; it has no window, though.
  if (isComponentComplete()) SetHostActive(isVisible() && window());
}

void RetireItems(QQuickItem& root) {
  if (auto* item = qobject_cast<CanvasItem*>(&root)) item->Retire();
  for (QQuickItem* child : root.childItems()) RetireItems(*child);
}

}  // namespace Kivos::Engine
