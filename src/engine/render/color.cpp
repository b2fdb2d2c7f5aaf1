/*
 * Converts between sRGB encoding and linear light, passing alpha through unchanged; negative
 * channels become 0 before they are decoded to light.
 */
#include "engine/render/color.h"

#include <glm/gtc/color_space.hpp>

namespace Kivos::Engine {

Color Color::FromLinear(glm::vec4 linear) {
  const glm::vec3 encoded = glm::convertLinearToSRGB(glm::vec3(linear), 2.4F);
  return {encoded.r, encoded.g, encoded.b, linear.a};
}

glm::vec4 Color::Linear() const {
  return {glm::convertSRGBToLinear(glm::max(glm::vec3(R, G, B), 0.0F)), A};
}

}  // namespace Kivos::Engine
