#pragma once

#include <QObject>

#include "core/screen_navigator.h"
#include "engine/runtime/frame_loop.h"
#include "ui/framework/transitionable.h"

namespace Kivos::UI {

/// Animates an element into view or out of it. Both operations first put the element at position (0, 0), scale 1 and
/// alpha 1; neither shows or hides it. With `TransitionType::None` the task is done at once.
class TransitionService : public QObject {
 public:
  static constexpr Engine::Seconds kDefaultInDuration{0.33};
  static constexpr Engine::Seconds kDefaultOutDuration{0.33};

  Task<> DoTransitionIn(ITransitionable* target, TransitionType type);
  Task<> DoTransitionOut(ITransitionable* target, TransitionType type);
};

}  // namespace Kivos::UI
