/*
 * Makes beards out of two kinds of mesh: mats, sculpted as a layer over the head and cut to a
 * region whose field is negative inside, and moustaches, which are tubes drawn along a line on the
 * face and mirrored. BeardOf() turns the sum of them into a single piece on the head that follows
 * the jaw, and Beards() lists the functions that build each style for a figure.
 */
#include "pack/art/face.h"
#include "pack/art/kit/sculpt.h"
#include "pack/art/wardrobe/design.h"

namespace Kivos::Pack {
namespace {

/// A mat of hair on the part of the face that is inside `region`, as thick as `thickness` says.
Mesh Mat(const Figure& figure, const Field& region, const Field& thickness) {
  const Field solid = [&](vec3 p) { return Clip(figure.Head(p) - thickness(p), region(p), 0.014F); };
  const Mesh whole =
      Sculpt(solid, {{-0.2, 1.18, -0.06}, {0.2, 1.46, 0.22}}, {.Cell = 0.004F, .Edge = 0.018F, .Tolerance = 0.0007F});
  // Drops the inner side of the layer but keeps its rim down to 2 mm under the skin, so that no
  // gap shows at the edge.
  return Within(whole, {Outside(Grown(figure.HeadField(), -0.002F))});
}

/// Positive round the mouth, however wide it opens.
float RoundMouth(vec3 p) {
  return std::min(-Ellipse({p.x, p.y - 1.336F}, {0.054, 0.028}), p.z - 0.05F);
}

Mesh Moustache(const Figure& figure, const std::vector<vec2>& line, const Curve& radius) {
  return Paired(Tube(Drawn(Grown(figure.HeadField(), 0.004F), line, 12),
                     {radius, 0.75F, [](vec3) { return vec3(0, 0, 1); }, 8, 0.7F}));
}

Mesh Chevron(const Figure& figure) {
  return Moustache(figure, {{0.007, 1.354}, {0.028, 1.352}, {0.05, 1.338}}, {{0, 0.0075}, {0.4, 0.0095}, {1, 0.005}});
}

Shape BeardOf(Mesh mesh) {
  Shape shape{Rig::Head};
  shape.Add(std::move(mesh), Paint::Own, Surface::FacialHair);
  FollowJaw(shape);
  return shape;
}

auto Beard(float atCheeks, float atChin, bool moustache) {
  return [=](const Figure& figure) {
    const Field region = [](vec3 p) {
      // The upper limit is 1.335 m at the front of the face and climbs to 1.42 m by z = 0.03,
      // which leads the beard up along the sides.
      const float cheek = p.y - 1.335F - 0.085F * Ramp(0.095F, 0.03F, p.z);
      return Clip(Clip(cheek, 0.018F - p.z, 0.03F), RoundMouth(p), 0.015F);
    };
    const Field thickness = [=](vec3 p) {
      // Waves about 33 mm apart, which swell the chin's share only: the full beard reaches at most
      // 0.008 + 0.018 * 1.12 = 0.028 there.
      const float locks = 1 + 0.12F * std::cos(p.x * 190);
      return atCheeks + atChin * locks * Bump(glm::distance(p, vec3(0, 1.24, 0.125)), 0.15F);
    };
    return BeardOf(Mat(figure, region, thickness) + (moustache ? Chevron(figure) : Mesh()));
  };
}

Shape Goatee(const Figure& figure) {
  const Field region = [](vec3 p) {
    return Clip(Ellipsoid(p, {0, 1.28, 0.125}, {0.04, 0.042, 0.055}), RoundMouth(p), 0.01F);
  };
  return BeardOf(Mat(figure, region, [](vec3) { return 0.012F; }) + Chevron(figure));
}

Shape Handlebar(const Figure& figure) {
  return BeardOf(Moustache(figure, {{0.006, 1.355}, {0.026, 1.351}, {0.05, 1.351}, {0.064, 1.361}, {0.06, 1.372}},
                           {{0, 0.006}, {0.25, 0.0092}, {0.7, 0.0042}, {1, 0.0018}}));
}

}  // namespace

// Titles are enough here, since the piece is painted Paint::Own and takes no colour from the
// colourway.
std::vector<Design> Beards() {
  return {
      {"facialHair-0052-full", "Warm in winter, wise all year.", Beard(0.008F, 0.018F, true), {{"Full Beard"}}},
      {"facialHair-0053-trimmed", "Close and tidy along the jaw.", Beard(0.005F, 0.002F, false), {{"Trimmed Beard"}}},
      {"facialHair-0054-goatee", "For stroking thoughtfully.", Goatee, {{"Goatee"}}},
      {"facialHair-0055-handlebar", "Waxed, curled and proud.", Handlebar, {{"Handlebar"}}},
  };
}

}  // namespace Kivos::Pack
