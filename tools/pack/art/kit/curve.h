#pragma once

#include <initializer_list>
#include <vector>

#include "pack/art/kit/field.h"

namespace Kivos::Pack {

/// A smooth function through a few (x, value) keys in rising x. It is level beyond its ends and at its peaks.
class Curve {
 public:
  Curve(std::initializer_list<vec2> keys);
  /// A constant.
  Curve(float value) : Curve({{0, value}, {1, value}}) {}

  float operator()(float x) const;

 private:
  std::vector<vec2> keys_;
  std::vector<float> slopes_;
};

/// A line in space. A closed one repeats its first point at the end.
using Path = std::vector<vec3>;

/// A shape in a plane, counter-clockwise, every point of which can be seen from the origin.
using Outline = std::vector<vec2>;

inline bool IsClosed(const Path& path) {
  return path.size() > 2 && glm::distance(path.front(), path.back()) < 1e-6F;
}

/// `function` at `segments` + 1 even steps from 0 to 1.
Path Trace(int segments, const std::function<vec3(float)>& function);

/// The point at `t` in [0, 1] of a smooth line through `points`, which lie at even steps of `t`.
vec3 SplineAt(const Path& points, float t);

Path Spline(const Path& points, int segments);

/// The same line in even steps of about `step`.
Path Resampled(const Path& path, float step);

/// The same line with its kinks taken out, and hardly shorter. An open one keeps its ends.
Path Ironed(Path path);

/// The direction of the path at its `i`th point.
vec3 TangentAt(const Path& path, std::size_t i);

Outline Oval(vec2 radii, int points = 20);
Outline RoundedRectangle(vec2 halfSize, float topRadius, float bottomRadius);
Outline Star(float radius, int tips = 5, float waist = 0.5F);
Outline Heart(float radius);

/// A polygon with its corners cut round and its sides divided, so that it can follow a curved surface.
Outline Softened(const Outline& corners, float radius);

}  // namespace Kivos::Pack
