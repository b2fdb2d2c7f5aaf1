#pragma once

#include "engine/render/picture.h"
#include "engine/runtime/component.h"

namespace Kivos::Engine {

/// Grades what every camera draws, while it is active and enabled. Where there are several, the first holds.
class PostProcessVolume : public Component {
 public:
  ColorGrading Grading{.Exposure = 1.0F, .Contrast = 1.05F, .Saturation = 1.01F};
};

}  // namespace Kivos::Engine
