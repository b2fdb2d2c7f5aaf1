#pragma once

#include "engine/canvas/item_ref.h"
#include "platform/error.h"

namespace Kivos::UI {

/// The first item below `root`, hidden or not, that is a `T`. Raises an error naming `interfaceName` if there is none.
template <class T>
T* RequirePart(const QQuickItem* root, const QString& interfaceName) {
  for (QQuickItem* item : Engine::Descendants(root)) {
    if (auto* part = dynamic_cast<T*>(item)) return part;
  }
  throw Error("No objects found that implements " + interfaceName);
}

}  // namespace Kivos::UI
