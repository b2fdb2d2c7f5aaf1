/*
 * Lays hair on the head by turning angles into points: Direction() makes a unit vector, and
 * Along() follows it from the skull's centre out through the surface. The places and paths found
 * so can feed Lock() and the callback of Fluted(), while Cap() covers the scalp from the hairline
 * to the crown. The male head serves for every figure, so nothing here takes one.
 */
#include "pack/art/wardrobe/barber.h"

namespace Kivos::Pack {
namespace {

vec3 Direction(float around, float up) {
  const vec2 angle = glm::radians(vec2(around, up));
  return {std::sin(angle.x) * std::cos(angle.y), std::sin(angle.y), std::cos(angle.x) * std::cos(angle.y)};
}

vec3 Along(vec3 direction, float lift) {
  static const Field kHead = Figure::Of(BodyType::Male).HeadField();
  // The lift goes along the ray and not along the surface's normal, so `direction` must be of unit
  // length for it to be true.
  return Exit(kHead, kSkullCentre, direction) + direction * lift;
}

/// From the middle of the forehead (0) round the left ear to the nape (1), as (around, up).
vec2 Hairline(float t, Sideburns sideburns) {
  static const Path kLine = {{0, 35, 0},    {19, 35, 0},   {38, 32, 0},   {52, 25, 0},  {60, 11, 0},
                             {69, 0, 0},    {75, -15, 0},  {82, -14, 0},  {88, -3, 0},  {101, -3, 0},
                             {112, -20, 0}, {128, -36, 0}, {153, -43, 0}, {180, -44, 0}};
  // Hair tucked behind the ears ends above them, and sideburns hung below its edge in a dark step.
  static const Path kLevel = {{0, 35, 0},    {19, 35, 0},   {38, 32, 0},   {52, 25, 0},  {60, 11, 0},
                              {69, 0, 0},    {75, -2, 0},   {82, -3, 0},   {88, -3, 0},  {101, -3, 0},
                              {112, -20, 0}, {128, -36, 0}, {153, -43, 0}, {180, -44, 0}};
  return SplineAt(sideburns == Sideburns::Down ? kLine : kLevel, t);
}

}  // namespace

vec3 Scalp(float around, float up, float lift) {
  return Along(Direction(around, up), lift);
}

vec3 ScalpTowards(vec3 point, float lift) {
  return Along(glm::normalize(point - kSkullCentre), lift);
}

vec3 Falling(float around, float up, float lift) {
  if (up >= 0) return Scalp(around, up, lift);
  // Keeps the x and z of the point at level 0 and turns the angle into a length of arc, so that
  // -60 drops by 1.05 times the skull's upright radius and there is no jump at 0.
  return Scalp(around, 0, lift) + vec3(0, glm::radians(up) * kSkullRadii.y, 0);
}

Mesh Cap(float thickness, float tint, Sideburns sideburns) {
  constexpr int kRows = 11;
  return Sheet(64, kRows, [&](float u, float v) {
    // The right half mirrors the left: u = 0.25 and u = 0.75 both read the hairline at 0.5, the
    // latter with `around` negated.
    const vec2 edge = Hairline(1 - std::abs(1 - 2 * u), sideburns) * vec2(u > 0.5F ? -1 : 1, 1);
    // The first rows crowd together to roll the edge down into the skin.
    const float climbed = v * Mix(0.1F, 1, Ramp(0, 0.9F, std::sqrt(v) * 0.9F));
    const float around = Mix(edge.x, (u > 0.5F ? u - 1 : u) * 360, Ramp(0.05F, 0.8F, climbed));
    // The first row sinks 2 mm under the skin, which leaves no gap below the edge.
    const float lift = v == 0 ? -0.002F : thickness * Mix(0.55F, 1, Ramp(0, 0.12F, climbed));
    return Vertex{.Position = Scalp(around, Mix(edge.y, 90, climbed), lift), .Tint = vec3(tint)};
  });
}

float UnderCap(vec3 p) {
  static const Curve kEdge = {{35, 39}, {70, 12}, {105, 4}, {135, -30}, {170, -38}};
  const vec3 q = Left(p) - kSkullCentre;
  // In degrees, not metres: 70 round and 20 up gives 12 - 20 = -8, which is hidden. The edge runs
  // a few degrees inside the cap's own, so that skin goes on beneath its rim. Each centimetre
  // beyond 19 cm from the skull's centre adds 10, which keeps distant points in the same direction
  // from being hidden.
  return kEdge(glm::degrees(std::atan2(q.x, q.z))) - glm::degrees(std::asin(q.y / glm::length(q))) +
         1000 * std::max(glm::length(q) - 0.19F, 0.0F);
}

Mesh Lock(const Path& points, float width, Taper taper, float flatness) {
  const float r = width / 2;
  // In the order of Taper, whose value is the index.
  const std::array<Curve, 3> girths = {
      Curve{{0, 0.45F * r}, {0.25, 0.85F * r}, {0.55, r}, {0.82, 0.66F * r}, {1.04, 0.02F * r}},
      Curve{{0, 0.3F * r}, {0.3, 0.8F * r}, {0.65, r}, {0.88, 0.86F * r}, {1.02, 0.45F * r}},
      Curve{{0, 0.55F * r}, {0.25, r}, {0.6, 0.85F * r}, {1, 0.3F * r}}};
  const Warp outwards = [](vec3 p) { return glm::normalize(p - vec3(0, std::min(p.y, kSkullCentre.y), 0)); };
  const int segments = std::clamp(static_cast<int>(Resampled(points, 0.022F).size()), 9, 18);
  Mesh mesh = Tube(Spline(points, segments), {girths.at(static_cast<int>(taper)), flatness, outwards, 9, 0.5F});
  const float tint = 0.94F + 0.06F * Jitter(static_cast<int>(points.back().x * 1000));
  return Tinted(std::move(mesh), vec3(tint));
}

Mesh Fluted(int locks, int rows, const std::function<vec3(float, float, float)>& at) {
  constexpr int kColumnsPerLock = 6;
  return Sheet(locks * kColumnsPerLock, rows, [&](float u, float v) {
    const float place = u * static_cast<float>(locks);
    // The small addition puts a column that falls on a groove into the lock that starts there,
    // even where rounding leaves it just short of the whole number.
    const float lock = std::floor(place + 1e-3F);
    // The columns crowd into the grooves, to keep them crisp.
    const float within = Ramp(0, 1, place - lock);
    const float swell = 2 * std::sqrt(within * (1 - within));
    const float tint = 0.94F + 0.06F * Jitter(static_cast<int>(lock));
    // Every groove has the tint 0.5, so that locks of different tints meet without a step.
    return Vertex{.Position = at((lock + within) / static_cast<float>(locks), v, swell),
                  .Tint = vec3(Mix(0.5F, tint, swell))};
  });
}

Path Combed(vec2 from, vec2 to, const Curve& lift, float sway) {
  const vec3 a = Direction(from.x, from.y);
  const vec3 b = Direction(to.x, to.y);
  // The two places must be neither the same nor opposite, or the cross product has no direction.
  // Between them the path follows the great circle.
  const vec3 side = glm::normalize(glm::cross(a, b));
  const float angle = std::acos(glm::dot(a, b));
  return Trace(8, [&](float t) {
    const vec3 direction = a * std::cos(angle * t) + glm::cross(side, a) * std::sin(angle * t);
    return Along(glm::normalize(direction + side * glm::radians(sway) * std::sin(t * kPi)), lift(t));
  });
}

float Jitter(int index) {
  // The square must fit in an int, so the index has to stay within 46340 of zero. An index of 1
  // gives 0.856, and 2 gives -0.816.
  return 2 * glm::fract(static_cast<float>(index * index % 97) * 0.618034F + static_cast<float>(index) * 0.31F) - 1;
}

}  // namespace Kivos::Pack
