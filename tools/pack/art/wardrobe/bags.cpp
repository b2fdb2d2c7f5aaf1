/*
 * Builds a backpack, a satchel and a pair of wings, each by a function that fits a Shape to the
 * trunk of a given figure, and lists these functions with their titles and colours in Bags(). The
 * bodies are placed by measuring the figure, while the straps are rough paths that Strap() pulls
 * onto the padded surface from Coated(). Both bags switch the rig from Trunk to Strap just before
 * they add the strap, because a shape's rig applies to the pieces added after it is set.
 */
#include "pack/art/wardrobe/cloth.h"
#include "pack/art/wardrobe/design.h"

namespace Kivos::Pack {
namespace {

/// Bags are not deformed, so their straps lie where a jacket's surface would be: the quilted one's, ridges and all,
/// which stand up to 4.5 cm off the trunk at the waist and 3 cm at the shoulders.
Field Coated(const Figure& figure) {
  // Subtracting from the field moves its surface outwards, by 5 cm up to a height of 0.95 m and by
  // 3 cm from 1.23 m up. The figure is held by reference, so it must outlive the field.
  return [&figure](vec3 p) { return figure.Torso(p, 1) - Mix(0.05F, 0.03F, Ramp(0.95F, 1.23F, p.y)); };
}

/// A strap laid round the trunk through points that need only be near it. It is padded, to show above a quilted jacket
/// and yet come close to a shirt.
Mesh Strap(const Figure& figure, const Path& through, float width, int segments) {
  const Field coat = Coated(figure);
  // Half the width times this flatness is 9 mm whatever the width, so that wide and narrow straps
  // are equally thick.
  return Tube(
      Trace(segments, [&](float t) { return Project(coat, SplineAt(through, t)); }),
      {.Radius = width / 2, .Flatness = 0.018F / width, .Up = [&](vec3 p) { return NormalOf(coat, p); }, .Sides = 6});
}

/// A box with every edge well rounded.
Mesh Cushion(vec3 centre, vec3 halfSize, int sides) {
  Mesh mesh = Bead(vec3(0), vec3(1), sides);
  for (Vertex& vertex : mesh.Vertices) {
    const vec3 cubes = vertex.Position * vertex.Position * vertex.Position;
    // Dividing by the fourth root of x^4 + y^4 + z^4 moves the sphere's points out onto a rounded
    // cube: a point on an axis stays at 1, while the 0.58 per axis of the diagonal becomes 0.76.
    vertex.Position = centre + halfSize * vertex.Position / std::pow(glm::dot(cubes, vertex.Position), 0.25F);
    // The gradient of that form once stretched, which needs the cubes taken before the position
    // was overwritten.
    vertex.Normal = glm::normalize(cubes / halfSize);
  }
  return mesh;
}

Shape Backpack(const Figure& figure) {
  // The bag is 0.062 deep either side of this, which leaves its front 3 mm clear of the draped
  // back at that height.
  const float back = -figure.Draped.Back(1.05F) - 0.065F;
  const float side = figure.Draped.HalfWidth(1) + 0.02F;
  const Path strap = {{0.06, 1.1, -0.12},  {0.09, 1.2, -0.07},          {0.102, 1.235, 0},   {0.098, 1.17, 0.09},
                      {0.095, 1.06, 0.12}, {side - 0.01F, 0.965, 0.06}, {side, 0.93, -0.03}, {0.08, 0.92, -0.11}};
  const Path handle = {{-0.028, 1.135, back}, {-0.02, 1.168, back}, {0.02, 1.168, back}, {0.028, 1.135, back}};
  Shape shape{Rig::Trunk};
  shape.Add(Cushion({0, 1.01, back}, {0.112, 0.135, 0.062}, 24));
  shape.Add(Cushion({0, 0.96, back - 0.058F}, {0.078, 0.056, 0.026}, 18) +
                Tube(Spline(handle, 6), {.Radius = 0.005F, .Sides = 5}),
            Paint::Trim);
  shape.Add(Tube(Spline({{-0.058, 0.99, back - 0.079F}, {0, 0.99, back - 0.084F}, {0.058, 0.99, back - 0.079F}}, 4),
                 {.Radius = 0.003F, .Sides = 4}) +
                Bead({0.04, 0.976, back - 0.086F}, {0.006, 0.013, 0.004}, 6),
            Paint::Accent);
  shape.Follows = Rig::Strap;
  shape.Add(Paired(Strap(figure, strap, 0.038F, 21)), Paint::Trim);
  return shape;
}

Shape Satchel(const Figure& figure) {
  const vec3 at = SeenAt(Coated(figure), {0.062, 0.84}) + vec3(0, 0, 0.014);
  const Path strap = {{0.03, 0.88, 0.13}, {-0.02, 1.02, 0.14},  {-0.085, 1.16, 0.1},
                      {-0.102, 1.235, 0}, {-0.08, 1.16, -0.1},  {0.02, 1.01, -0.12},
                      {0.14, 0.9, -0.07}, {0.175, 0.875, 0.02}, {0.11, 0.865, 0.11}};
  // Turns the bag by about 17 degrees, its front towards the wearer's left, and then moves it to
  // the hip. The parts are modelled round the origin so that they all share this one move.
  const Warp hung = [at](vec3 p) { return at + vec3(0.95F * p.x + 0.3F * p.z, p.y, 0.95F * p.z - 0.3F * p.x); };
  Shape shape{Rig::Trunk};
  shape.Add(Warped(Cushion(vec3(0), {0.066, 0.052, 0.024}, 21), hung), Paint::Main, Surface::Glossy);
  shape.Add(Warped(Cushion({0, 0.022, 0.004}, {0.068, 0.034, 0.026}, 21), hung), Paint::Trim, Surface::Glossy);
  shape.Add(Bead(hung({0, -0.004, 0.026}), {0.01, 0.01, 0.006}, 9), Paint::Accent, Surface::Metal);
  shape.Follows = Rig::Strap;
  shape.Add(Strap(figure, strap, 0.026F, 36), Paint::Trim, Surface::Glossy);
  return shape;
}

Shape Wings(const Figure& figure) {
  const vec3 root(0.02, 1.07, -figure.Draped.Back(1.07F) - 0.035F);
  // The feathers hang from an arm that arches up and out from the shoulder blade.
  const Path arm = {root, root + vec3(0.1, 0.11, -0.05), root + vec3(0.22, 0.2, -0.085), root + vec3(0.35, 0.23, -0.1)};
  const auto plume = [](const Path& quill, const Curve& width, float flatness) {
    return Tube(quill, {width, flatness, [](vec3) { return vec3(0.3, 0, 1); }, 10, 1});
  };
  const auto feather = [&](float along, float length, float width) {
    // The feathers fan out from steep to shallow: 0.16 along the arm gives -1.3 rad, about 74
    // degrees below the horizontal, and 0.8 gives -0.5 rad, about 29.
    const float angle = Mix(-1.5F, -0.25F, along);
    const vec3 from = SplineAt(arm, along);
    const vec3 reach = length * vec3(std::cos(angle), std::sin(angle), -0.25F * std::cos(angle));
    const Path quill = Spline({from, from + reach * 0.5F - vec3(0.008, 0.012, 0), from + reach}, 8);
    return plume(quill, {{0, 0.5F * width}, {0.5, width}, {0.85, 0.7F * width}, {1.1, 0}}, 0.3F);
  };
  Mesh feathers;
  for (const float along : {0.16F, 0.32F, 0.48F, 0.64F, 0.8F})
    feathers += feather(along, 0.17F + 0.05F * along, 0.048F);
  Shape shape{Rig::Trunk};
  shape.Add(Paired(plume(Spline(arm, 12), {{0, 0.03}, {0.45, 0.06}, {0.8, 0.05}, {1.1, 0.008}}, 0.5F)));
  shape.Add(Paired(feathers), Paint::Trim);
  return shape;
}

}  // namespace

std::vector<Design> Bags() {
  return {
      {"bag-0088-backpack", "Room for lunch and a plan.", Backpack, {{"Trail Backpack", 0xF2A93B, 0x2F6F79, 0xFAF7F0}}},
      {"bag-0089-satchel",
       "Keys, coins and nothing else.",
       Satchel,
       {{"Leather Satchel", 0xB8703C, 0x8A4E28, 0xF2C45A}, {"Bubblegum Satchel", 0xFFB3CF, 0xF2649A, 0xF2C45A}}},
      {"bag-0090-wings", "They hold nothing, and are worth it.", Wings, {{"Angel Wings", 0xE4DAFF, 0xC4AEF8}}},
  };
}

}  // namespace Kivos::Pack
