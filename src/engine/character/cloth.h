#pragma once

#include "engine/character/renderer_asset.h"
#include "engine/runtime/component.h"

namespace Kivos::Engine {

/// Holds the cloth settings of the renderer on the same object, for whatever simulates it. The engine itself skins
/// cloth like any other mesh.
class Cloth : public Component {
 public:
  ClothProperties Properties;
};

}  // namespace Kivos::Engine
