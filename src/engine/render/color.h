#pragma once

#include <cstdint>

#include <glm/vec4.hpp>

namespace Kivos::Engine {

/// A colour as a designer gives it: sRGB-encoded channels from 0 to 1, and straight alpha.
struct Color {
  float R = 0, G = 0, B = 0, A = 1;

  /// From 0xRRGGBB.
  static constexpr Color FromRgb(std::uint32_t rgb, float alpha = 1) {
    const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xffU) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
  }
  static Color FromLinear(glm::vec4 linear);
  /// The light that the colour stands for, which is what shaders compute with.
  glm::vec4 Linear() const;

  bool operator==(const Color&) const = default;
};

}  // namespace Kivos::Engine
