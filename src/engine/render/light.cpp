/*
 * Describes a light as plain values, its direction reversed to point towards the light.
 */
#include "engine/render/light.h"

#include "engine/runtime/transform.h"

namespace Kivos::Engine {

Lamp Light::Describe() const {
  return {Type, -Transform().Forward(), glm::vec3(Color.Linear()) * Intensity, CastsShadows};
}

}  // namespace Kivos::Engine
