/*
 * Builds two masks by cutting cloth out of a surface that stands off the figure's head. Each mask
 * describes that surface and its cuts as fields, negative where cloth is kept, and hands them to
 * `Cloth`. `Piping` then trims the borders using the same cut fields, so a changed outline moves
 * its trim too.
 */
#include "pack/art/face.h"
#include "pack/art/wardrobe/cloth.h"
#include "pack/art/wardrobe/design.h"

namespace Kivos::Pack {
namespace {

constexpr Box kFace = {{-0.2, 1.22, 0}, {0.2, 1.52, 0.24}};

Mesh Piping(const Cloth& cloth, const Field& cut, float step) {
  Mesh mesh;
  // Takes just the borders that this cut made, so each cut can have its own spacing.
  for (const Path& border : BordersAlong(cloth.Fabric(), cut)) {
    mesh += Tube(Resampled(border, step),
                 {.Radius = 0.003F, .Up = [&](vec3 p) { return NormalOf(cloth.Form(), p); }, .Sides = 4});
  }
  return mesh;
}

Shape FaceMask(const Figure& figure) {
  // It is tented over the largest nose, and stands off the cheeks and the chin by the depth of a beard.
  const Field form = [&figure](vec3 p) {
    const float beard = 0.0115F + 0.02F * Bump(glm::distance(p, vec3(0, 1.24, 0.125)), 0.15F);
    return Blend(figure.Head(p) - beard, Ellipsoid(p, {0, 1.36, 0.145}, {0.055, 0.055, 0.058}), 0.06F);
  };
  const Field edge = [](vec3 p) {
    const float top = p.y - 1.373F - 0.02F * Bump(p.x, 0.06F);
    // Keeps what is under the top line, above a lower line that rises to the sides (1.268 at the
    // middle, 1.3 at x = 0.1) and in front of z = 0.085.
    return Clip(Clip(top, 1.268F + 3.2F * p.x * p.x - p.y, 0.02F), 0.085F - p.z, 0.03F);
  };
  const Cloth cloth(figure, form, kFace, {edge}, {.Edge = 0.018F, .Tolerance = 0.001F});
  // Both ends lie at z = 0.09, just inside the cloth's side edge at 0.085, so the loop starts and
  // finishes on the mask.
  const Path loop = {{0.138, 1.368, 0.09},  {0.16, 1.405, 0.05},  {0.169, 1.428, 0.002},
                     {0.165, 1.395, -0.02}, {0.152, 1.355, 0.01}, {0.118, 1.322, 0.09}};
  Shape shape{Rig::Head};
  shape.Add(cloth.Fabric());
  shape.Add(Piping(cloth, edge, 0.016F) + Paired(Tube(Spline(loop, 12), {.Radius = 0.0022F, .Sides = 4})), Paint::Trim);
  FollowJaw(shape);
  return shape;
}

Shape HeroMask(const Figure& figure) {
  const auto fromEye = [](vec3 p) {
    // Folding x serves both eyes with one shape. The slant lifts the outer corners: 0.05 outwards
    // raises the centre line by 6 mm.
    const float x = std::abs(p.x) - 0.068F;
    return vec2(x, p.y - 1.414F - 0.12F * x);
  };
  const Field edge = [=](vec3 p) {
    const float lobes = Ellipse(fromEye(p) - vec2(0.002, 0.008), {0.07, 0.054});
    return std::max(Blend(lobes, Ellipse({p.x, p.y - 1.438F}, {0.04, 0.026}), 0.02F), 0.05F - p.z);
  };
  // Negated, so that the cloth is kept outside the eyes. The lobes sit 8 mm higher than the holes,
  // leaving about 12 mm of cloth below each eye and 28 mm above.
  const Field holes = [=](vec3 p) { return -Ellipse(fromEye(p), {0.043, 0.034}); };
  const Cloth cloth(figure, Grown(figure.HeadField(), 0.0065F), kFace, {edge, holes}, {.Edge = 0.016F});
  Shape shape{Rig::Head};
  shape.Add(cloth.Fabric());
  shape.Add(Piping(cloth, edge, 0.016F) + Piping(cloth, holes, 0.013F), Paint::Trim);
  return shape;
}

}  // namespace

std::vector<Design> Masks() {
  return {
      {"mask-0080-cloth",
       "Considerate, and rather smart.",
       FaceMask,
       {{"Dotty Mask", 0x6FB7EE, 0xFFFFFF, 0, Pattern::Dots}, {"Ink Mask", 0x30323B, 0x6C707C}}},
      {"mask-0081-hero", "Nobody will ever guess.", HeroMask, {{"Hero Mask", 0xD63A45, 0xFFC845}}},
  };
}

}  // namespace Kivos::Pack
