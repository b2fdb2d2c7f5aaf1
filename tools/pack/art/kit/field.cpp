/*
 * Finds surface points, normals and openness by sampling a field, with no knowledge of the shape
 * behind it. Searches along a line step until the sign changes and leave the exact place to
 * Bisect, while Project follows the gradient.
 */
#include "pack/art/kit/field.h"

namespace Kivos::Pack {
namespace {

vec3 Gradient(const Field& field, vec3 p) {
  constexpr float kStep = 4e-4F;
  vec3 sum(0);
  for (const vec3 corner : {vec3(1, -1, -1), vec3(-1, -1, 1), vec3(-1, 1, -1), vec3(1, 1, 1)}) {
    // The four corners add up to zero, so the field's own value cancels out and only its slope
    // remains, for four samples instead of six.
    sum += corner * field(p + corner * kStep);
  }
  return sum / (4 * kStep);
}

vec3 Bisect(const Field& field, vec3 inside, vec3 outside) {
  for (int i = 0; i < 16; ++i) {
    const vec3 middle = (inside + outside) * 0.5F;
    (field(middle) < 0 ? inside : outside) = middle;
  }
  return (inside + outside) * 0.5F;
}

}  // namespace

vec3 NormalOf(const Field& field, vec3 p) {
  const vec3 gradient = Gradient(field, p);
  const float length = glm::length(gradient);
  return length > 1e-6F ? gradient / length : vec3(0, 1, 0);
}

vec3 Project(const Field& field, vec3 p) {
  for (int i = 0; i < 6; ++i) {
    const float distance = field(p);
    if (std::abs(distance) < 2e-5F) break;
    const vec3 gradient = Gradient(field, p);
    // The floor keeps a step short in the flat middle of a fillet.
    p -= gradient * (distance / std::max(glm::dot(gradient, gradient), 0.25F));
  }
  return p;
}

vec3 Exit(const Field& field, vec3 inside, vec3 direction) {
  for (int i = 0; i < 200; ++i) {
    // A field may overstate a distance by half, and 0.6 × 1.5 = 0.9 still stops short of the
    // surface. The least step of 2 mm keeps the walk from stalling just before it.
    const vec3 next = inside + direction * std::max(-0.6F * field(inside), 0.002F);
    if (field(next) >= 0) return Bisect(field, inside, next);
    inside = next;
  }
  return inside;
}

vec3 SeenAt(const Field& field, vec2 at, float side) {
  constexpr float kFar = 0.4F;
  vec3 p(at, kFar * side);
  vec3 nearest = p;
  float least = field(p);
  for (float distance = least; p.z * side > -kFar;) {
    const vec3 next = p - vec3(0, 0, side * std::max(0.6F * distance, 0.002F));
    distance = field(next);
    if (distance < 0) return Bisect(field, next, p);
    if (distance < least) {
      least = distance;
      nearest = next;
    }
    p = next;
  }
  // The ray met nothing, so the search goes on from where the field was smallest along it.
  return Project(field, nearest);
}

float Openness(const Field& field, vec3 p, vec3 normal, float reach) {
  constexpr int kSamples = 4;
  float open = 0;
  for (int i = 1; i <= kSamples; ++i) {
    const float height = reach * static_cast<float>(i) / kSamples;
    open += std::clamp(field(p + normal * height) / height, 0.0F, 1.0F);
  }
  return open / kSamples;
}

}  // namespace Kivos::Pack
