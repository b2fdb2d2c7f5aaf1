#pragma once

#include <glm/glm.hpp>

#include "engine/runtime/component.h"

namespace Kivos::Core {

/// A drag's movement in one frame.
struct DragDeltaChangedSignal {
  glm::vec2 DragDelta{0};
};

/// The turntable: turns its object as the user drags.
class ObjectTransformer : public Engine::Component {
 public:
  void Reset();
  /// Turns by half a degree for each unit of `value`, so that the side facing the camera follows the finger.
  void DrageDeltaChangedYaxis(float value);
  void DragDeltaChanged(const DragDeltaChangedSignal& signal) { DrageDeltaChangedYaxis(signal.DragDelta.x); }

 private:
  void Start() override;
};

}  // namespace Kivos::Core
