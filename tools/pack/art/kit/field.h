#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include <glm/glm.hpp>

// Signed-distance shapes and the ways to join them. Metres throughout; negative is inside.

namespace Kivos::Pack {

using glm::vec2;
using glm::vec3;

inline constexpr float kPi = std::numbers::pi_v<float>;

/// A solid, or a region of a surface. It need not be a true distance, but should not overstate one by more than half.
using Field = std::function<float(vec3)>;

/// A smooth movement of space.
using Warp = std::function<vec3(vec3)>;

inline float Mix(float a, float b, float t) {
  return a + (b - a) * t;
}

/// 0 at `from`, easing to 1 at `to`; either may be the greater.
inline float Ramp(float from, float to, float x) {
  const float t = std::clamp((x - from) / (to - from), 0.0F, 1.0F);
  return t * t * (3 - 2 * t);
}

/// 1 at 0, falling smoothly to exactly 0 at a distance of `reach`.
inline float Bump(float distance, float reach) {
  return Ramp(reach, 0, std::abs(distance));
}

/// Folds the right half of space onto the left, so that one shape stands for a pair.
inline vec3 Left(vec3 p) {
  return {std::abs(p.x), p.y, p.z};
}

/// The union of two solids, with a fillet where they come within `fillet` of each other.
inline float Blend(float a, float b, float fillet) {
  const float h = std::max(fillet - std::abs(a - b), 0.0F) / fillet;
  return std::min(a, b) - h * h * h * fillet / 6;
}

/// What two solids share, with the edge rounded. Negate `b` to carve it out of `a`.
inline float Clip(float a, float b, float fillet) {
  return -Blend(-a, -b, fillet);
}

inline float Ball(vec3 p, vec3 centre, float radius) {
  return glm::distance(p, centre) - radius;
}

inline float Ellipsoid(vec3 p, vec3 centre, vec3 radii) {
  const vec3 q = (p - centre) / radii;
  const float scale = glm::length(q);
  return scale < 1e-5F ? -std::min({radii.x, radii.y, radii.z}) : scale * (scale - 1) / glm::length(q / radii);
}

inline float Ellipse(vec2 p, vec2 radii) {
  const vec2 q = p / radii;
  const float scale = glm::length(q);
  return scale < 1e-5F ? -std::min(radii.x, radii.y) : scale * (scale - 1) / glm::length(q / radii);
}

/// A capsule whose radius changes from one end to the other.
inline float Limb(vec3 p, vec3 from, vec3 to, float fromRadius, float toRadius) {
  const vec3 axis = to - from;
  const float t = std::clamp(glm::dot(p - from, axis) / glm::dot(axis, axis), 0.0F, 1.0F);
  return glm::distance(p, from + axis * t) - Mix(fromRadius, toRadius, t);
}

inline float RoundBox(vec3 p, vec3 centre, vec3 halfSize, float radius) {
  const vec3 q = glm::abs(p - centre) - halfSize + radius;
  return glm::length(glm::max(q, 0.0F)) + std::min(std::max({q.x, q.y, q.z}), 0.0F) - radius;
}

inline Field Above(float y) {
  return [y](vec3 p) { return y - p.y; };
}

inline Field Below(float y) {
  return [y](vec3 p) { return p.y - y; };
}

inline Field Outside(Field field) {
  return [field = std::move(field)](vec3 p) { return -field(p); };
}

/// The field with its surface moved outwards by `by`.
inline Field Grown(Field field, float by) {
  return [field = std::move(field), by](vec3 p) { return field(p) - by; };
}

vec3 NormalOf(const Field& field, vec3 p);

/// The point of the surface that lies downhill or uphill of `p`.
vec3 Project(const Field& field, vec3 p);

/// Where a ray from inside the solid first leaves it. `direction` has length 1.
vec3 Exit(const Field& field, vec3 inside, vec3 direction);

/// The point of the surface that is seen at (x, y) from the front (`side` 1) or from behind (-1). Where the line of
/// sight misses the solid, the point of the surface nearest to it.
vec3 SeenAt(const Field& field, vec2 at, float side = 1);

/// How open a point of the surface is to the sky within `reach`: 1 on a plain, towards 0 deep in a crease.
float Openness(const Field& field, vec3 p, vec3 normal, float reach);

}  // namespace Kivos::Pack
