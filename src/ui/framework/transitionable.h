#pragma once

#include "engine/canvas/item_ref.h"

namespace Kivos::UI {

/// Anything that the `TransitionService` can bring in and take out.
class ITransitionable {
 public:
  virtual ~ITransitionable() = default;

  /// The item that moves and scales.
  virtual Engine::ItemRef RectTransform() = 0;
  /// The item that fades.
  virtual Engine::ItemRef CanvasGroup() = 0;
};

}  // namespace Kivos::UI
