/*
 * Builds glasses as tubes and sheets hung on the head from a flat lens outline. Each outline point
 * is moved to the left eye and bent round the face, and the temple and bridge then start from
 * points picked off that rim. One side is modelled and mirrored, and only the bridge spans both.
 */
#include "pack/art/kit/forms.h"
#include "pack/art/wardrobe/design.h"

namespace Kivos::Pack {
namespace {

constexpr vec2 kLensCentre = {0.066, 1.413};

/// The front of a pair of glasses wraps round the face, clear of the longest lashes.
vec3 Wrapped(vec2 at) {
  // The depth falls with the square of the distance from the middle: 0.188 at the nose, about
  // 0.177 at a lens centre (x = 0.066).
  return {at, 0.188F - 2.5F * at.x * at.x};
}

/// Frames of `thickness` round a lens of that outline. Only sunglasses have anything in them.
auto Frames(Outline lens, float thickness, Surface material, bool tinted) {
  return [=](const Figure& /*figure*/) {
    Path rim;
    for (const vec2 point : lens) rim.push_back(Wrapped(kLensCentre + point));
    // The rim points nearest the nose and the ear are found by distance, so any outline gets its
    // bridge and temple joined on without measurements of its own.
    const vec3 inner = std::ranges::min(rim, {}, [](vec3 p) { return glm::distance(vec2(p), vec2(0, 1.43)); });
    const vec3 hinge = std::ranges::min(rim, {}, [](vec3 p) { return glm::distance(vec2(p), vec2(0.2, 1.44)); });
    rim.push_back(rim.front());
    const Section wire = {.Radius = thickness, .Up = [](vec3) { return vec3(0.3, 0.1, 1); }, .Sides = 5};
    const Path temple = {hinge, {0.148, 1.432, 0.112}, {0.175, 1.436, 0.035}, {0.171, 1.42, -0.03}};
    const Path bridge = {inner, Wrapped({0, inner.y + 0.004F}), inner * vec3(-1, 1, 1)};
    const Section arm = {.Radius = thickness * 0.8F, .Sides = 5};

    Shape shape{Rig::Head};
    // The bridge stays outside the pairing because it already runs from the inner point to its
    // mirror image.
    shape.Add(Paired(Tube(rim, wire) + Tube(Spline(temple, 7), arm)) + Tube(Spline(bridge, 4), arm), Paint::Main,
              material);
    if (!tinted) return shape;
    const int points = static_cast<int>(lens.size());
    const Mesh glass = Sheet(points, 2, [&](float u, float v) {
      // The outline shrinks from the rim (v = 0) to the centre (v = 1), and the remainder brings
      // the last column back to the first point, closing the sheet.
      const vec2 point = lens[std::lround(u * points) % points] * (1 - v);
      // The glass bulges 0.004 at its centre and darkens upwards: the tint is 0.29 at 0.04 above
      // the centre, 0.65 level with it.
      return Vertex{.Position = Wrapped(kLensCentre + point) + vec3(0, 0, 0.004F * v * (2 - v)),
                    .Tint = vec3(0.65F - 9 * point.y)};
    });
    shape.Add(Paired(glass), Paint::Accent, Surface::Glossy);
    return shape;
  };
}

}  // namespace

std::vector<Design> Glasses() {
  const Outline wayfarer = Softened({{0.06, 0.04}, {-0.052, 0.036}, {-0.044, -0.04}, {0.05, -0.04}}, 0.032F);
  return {
      {"glasses-0076-round",
       "Thin gold wire, well read.",
       Frames(Oval({0.049, 0.046}, 28), 0.0032F, Surface::Metal, false),
       {{"Round Glasses", 0xE3B04B}}},
      {"glasses-0077-square",
       "Thick frames for clear thinking.",
       Frames(RoundedRectangle({0.049, 0.038}, 0.016F, 0.028F), 0.0048F, Surface::Glossy, false),
       {{"Bold Frames", 0x26232B}}},
      {"glasses-0078-shades",
       "Nobody knows where you are looking.",
       Frames(wayfarer, 0.005F, Surface::Glossy, true),
       {{"Shades", 0xFAF7F0, 0, 0x2B2F4F}}},
      {"glasses-0079-hearts",
       "Everything looks better through these.",
       Frames(Heart(0.055F), 0.0045F, Surface::Glossy, true),
       {{"Heart Glasses", 0xEE3F63, 0, 0xFF9EC4}}},
  };
}

}  // namespace Kivos::Pack
