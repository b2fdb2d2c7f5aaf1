#pragma once

#include "engine/render/picture.h"
#include "engine/runtime/component.h"

namespace Kivos::Engine {

/// A distant light that shines along its object's `Forward`. Up to four directional and rim lights shine at once, and
/// any number of hemisphere lights.
class Light : public Component {
 public:
  LightType Type = LightType::Directional;
  Engine::Color Color{1, 1, 1, 1};
  float Intensity = 1;  ///< At 1, a white surface that faces a white light is white.
  /// Soft shadows from the figure onto itself. Only one directional light can cast them, and it doubles a frame's cost.
  bool CastsShadows = false;

  Lamp Describe() const;
};

}  // namespace Kivos::Engine
