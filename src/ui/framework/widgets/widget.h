#pragma once

#include "engine/canvas/canvas_item.h"
#include "ui/framework/transitionable.h"

namespace Kivos::UI {

/// The base of most building blocks of a screen.
class Widget : public Engine::CanvasItem, public ITransitionable {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  using CanvasItem::CanvasItem;

  Engine::ItemRef RectTransform() override { return this; }
  Engine::ItemRef CanvasGroup() override { return this; }
};

/// A widget with no behaviour of its own.
class PanelWidget : public Widget {
  Q_OBJECT
  QML_ELEMENT
};

}  // namespace Kivos::UI
