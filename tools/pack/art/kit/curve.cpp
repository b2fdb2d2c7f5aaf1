/*
 * Builds the smooth curves, lines in space and flat outlines that shapes are made from. Curve
 * works out its slopes once and then only looks them up, while the path functions pass sampled
 * points through Trace or move them in place. Outlines go round counter-clockwise without
 * repeating the first point, unlike closed paths, and those with rounded corners get them from
 * AddCorner.
 */
#include "pack/art/kit/curve.h"

#include <glm/gtx/spline.hpp>

namespace Kivos::Pack {
namespace {

Outline Around(int points, const std::function<vec2(float)>& atAngle) {
  Outline outline;
  for (int i = 0; i < points; ++i) outline.push_back(atAngle(2 * kPi * static_cast<float>(i) / points));
  return outline;
}

void AddCorner(Outline& outline, vec2 previous, vec2 corner, vec2 next, float radius) {
  const auto towards = [&](vec2 other) {
    // The cut takes at most 45% of a side, so the cuts at its two ends can't meet however large
    // the radius.
    return glm::mix(corner, other, std::min(radius / glm::distance(corner, other), 0.45F));
  };
  for (const float t : {0.0F, 0.33F, 0.67F, 1.0F}) {
    outline.push_back(glm::mix(glm::mix(towards(previous), corner, t), glm::mix(corner, towards(next), t), t));
  }
  const vec2 start = outline.back();
  // Mirrors the start along the side, which is where the next corner's cut begins if it has the
  // same radius. Neither end is added again below: 0.05 of straight side makes 3 steps and 2 new
  // points.
  const vec2 end = corner + next - start;
  const int steps = static_cast<int>(glm::distance(start, end) / 0.018F) + 1;
  for (int i = 1; i < steps; ++i) outline.push_back(glm::mix(start, end, static_cast<float>(i) / steps));
}

}  // namespace

Curve::Curve(std::initializer_list<vec2> keys) : keys_(keys), slopes_(keys.size(), 0) {
  for (std::size_t i = 1; i + 1 < keys_.size(); ++i) {
    const vec2 before = keys_[i] - keys_[i - 1];
    const vec2 after = keys_[i + 1] - keys_[i];
    // The harmonic mean of the slopes on both sides keeps the curve from overshooting its keys:
    // slopes of 1 and 3 give 1.5. Where the direction turns or a side is level, the slope stays 0,
    // which also avoids dividing by zero.
    if (before.y * after.y > 0) slopes_[i] = 2 / (before.x / before.y + after.x / after.y);
  }
}

float Curve::operator()(float x) const {
  if (x <= keys_.front().x) return keys_.front().y;
  if (x >= keys_.back().x) return keys_.back().y;
  std::size_t i = 0;
  while (keys_[i + 1].x < x) ++i;
  const float width = keys_[i + 1].x - keys_[i].x;
  const float t = (x - keys_[i].x) / width;
  return Mix(keys_[i].y, keys_[i + 1].y, t * t * (3 - 2 * t)) +
         width * t * (1 - t) * (slopes_[i] * (1 - t) - slopes_[i + 1] * t);
}

Path Trace(int segments, const std::function<vec3(float)>& function) {
  Path path;
  for (int i = 0; i <= segments; ++i) path.push_back(function(static_cast<float>(i) / segments));
  return path;
}

vec3 SplineAt(const Path& points, float t) {
  const int last = static_cast<int>(points.size()) - 1;
  const auto at = [&](int i) {
    if (i >= 0 && i <= last) return points[i];
    // The last point repeats the first, so indices wrap by `last` and the neighbour before point 0
    // is point `last` - 1.
    if (IsClosed(points)) return points[(i + last) % last];
    return i < 0 ? 2.0F * points[0] - points[1] : 2.0F * points[last] - points[last - 1];
  };
  // The clamp lets t = 1 fall at the end of the last stretch, not the start of one beyond it. With
  // 5 points, t = 0.6 is 0.4 of the way from point 2 to point 3.
  const int i = std::clamp(static_cast<int>(t * last), 0, last - 1);
  return glm::catmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), t * last - i);
}

Path Spline(const Path& points, int segments) {
  return Trace(segments, [&](float t) { return SplineAt(points, t); });
}

Path Resampled(const Path& path, float step) {
  std::vector<float> travelled = {0};
  for (std::size_t i = 1; i < path.size(); ++i) {
    travelled.push_back(travelled.back() + glm::distance(path[i - 1], path[i]));
  }
  const int segments = std::max(static_cast<int>(std::lround(travelled.back() / step)), IsClosed(path) ? 8 : 1);
  // Kept between calls: Trace asks in rising order, so one sweep along the path serves all the
  // points.
  std::size_t i = 0;
  return Trace(segments, [&](float t) {
    const float goal = t * travelled.back();
    while (i + 2 < path.size() && travelled[i + 1] < goal) ++i;
    return glm::mix(path[i], path[i + 1], (goal - travelled[i]) / std::max(travelled[i + 1] - travelled[i], 1e-9F));
  });
}

Path Ironed(Path path) {
  const bool closed = IsClosed(path);
  const std::size_t last = path.size() - 1;
  // Each pull towards the neighbours is followed by a push that undoes the shrinking.
  for (const float pull : {0.5F, -0.53F, 0.5F, -0.53F, 0.5F, -0.53F}) {
    // Neighbours are read from a copy, or points already moved in this pass would skew the ones
    // after them.
    const Path before = path;
    for (std::size_t i = closed ? 0 : 1; i < last; ++i) {
      path[i] = glm::mix(before[i], (before[(i + last - 1) % last] + before[i + 1]) / 2.0F, pull);
    }
    if (closed) path.back() = path.front();
  }
  return path;
}

vec3 TangentAt(const Path& path, std::size_t i) {
  const std::size_t last = path.size() - 1;
  // Both copies of the seam point look across the seam, so they get the same direction.
  if ((i == 0 || i == last) && IsClosed(path)) return glm::normalize(path[1] - path[last - 1]);
  return glm::normalize(path[std::min(i + 1, last)] - path[i == 0 ? 0 : i - 1]);
}

Outline Oval(vec2 radii, int points) {
  return Around(points, [&](float angle) { return radii * vec2(std::cos(angle), std::sin(angle)); });
}

Outline RoundedRectangle(vec2 halfSize, float topRadius, float bottomRadius) {
  const Outline corners = {halfSize, {-halfSize.x, halfSize.y}, -halfSize, {halfSize.x, -halfSize.y}};
  Outline outline;
  for (std::size_t i = 0; i < 4; ++i) {
    AddCorner(outline, corners[(i + 3) % 4], corners[i], corners[(i + 1) % 4], i < 2 ? topRadius : bottomRadius);
  }
  return outline;
}

Outline Star(float radius, int tips, float waist) {
  bool tip = false;
  const auto corner = [&](float angle) {
    // Relies on Around asking for the angles in order: the first point, straight up, is a tip, and
    // tips and waists then alternate.
    tip = !tip;
    return vec2(-std::sin(angle), std::cos(angle)) * (tip ? radius : radius * waist);
  };
  return Softened(Around(2 * tips, corner), radius * 0.14F);
}

Outline Heart(float radius) {
  return Around(32, [&](float a) {
    const float y = 13 * std::cos(a) - 5 * std::cos(2 * a) - 2 * std::cos(3 * a) - std::cos(4 * a);
    // The minus sign makes it run counter-clockwise from the notch. The factor makes the
    // half-width equal to `radius`, and the 2 moves the shape up about the origin.
    return vec2(-16 * std::pow(std::sin(a), 3.0F), y + 2) * (radius / 16);
  });
}

Outline Softened(const Outline& corners, float radius) {
  Outline outline;
  const std::size_t count = corners.size();
  for (std::size_t i = 0; i < count; ++i) {
    AddCorner(outline, corners[(i + count - 1) % count], corners[i], corners[(i + 1) % count], radius);
  }
  return outline;
}

}  // namespace Kivos::Pack
