/*
 * Builds the earrings, watches and bracelets, each as a function that turns a figure into a shape,
 * and lists them with their colours. Earrings are modelled about the origin, moved to the left
 * lobe and mirrored. Wrist pieces are modelled round the y axis and carried onto the arm by
 * `OnWrist`, with a radius taken from the figure by `WristRadius`, so they have to be sized before
 * they are moved.
 */
#include "pack/art/face.h"
#include "pack/art/wardrobe/design.h"

namespace Kivos::Pack {
namespace {

/// The way that the left lobe faces.
constexpr vec3 kOffLobe = {0.57, 0, 0.82};

/// How far down the arm things are worn: just below the longest cuff.
constexpr float kWrist = 0.41F;

auto Earrings(const Mesh& metal, const Mesh& stone) {
  // Captures both meshes by value, because the returned function outlives the locals of
  // `Jewellery` that they come from. A design without metal or without a stone passes an empty
  // mesh for it.
  return [=](const Figure& /*figure*/) {
    Shape shape{Rig::Head};
    shape.Add(Paired(Moved(metal, kEarLobe)), Paint::Main, Surface::Metal);
    shape.Add(Paired(Moved(stone, kEarLobe)), Paint::Accent, Surface::Glossy);
    FollowEars(shape);
    return shape;
  };
}

/// A plump charm of that outline, facing forwards.
Mesh Charm(const Outline& outline, float thickness) {
  const int points = static_cast<int>(outline.size());
  return Sheet(points, 2, [&](float u, float v) {
    // The outline is scaled by 0, 1 and 0 at v = 0, 0.5 and 1, so two shallow cones meet at its
    // full size; a thickness of 0.012 puts their tips at z = -0.006 and 0.006. The remainder
    // brings u = 1 back to the first point, which closes the charm.
    return Vertex{{outline[std::lround(u * points) % points] * (1 - std::abs(2 * v - 1)), (v - 0.5F) * thickness}};
  });
}

/// Takes a mesh made round the y axis, with +z for the back of the hand, to the left wrist.
Mesh OnWrist(Mesh mesh) {
  const auto turned = [](vec3 p) { return FromArm({kWrist + p.y, p.z, p.x}); };
  for (Vertex& vertex : mesh.Vertices) {
    vertex.Position = turned(vertex.Position);
    // A normal is a direction, so the image of the origin is taken off to cancel the shift to the
    // wrist.
    vertex.Normal = turned(vertex.Normal) - turned(vec3(0));
  }
  return mesh;
}

float WristRadius(const Figure& figure) {
  return figure.ArmRadius(kWrist) + 0.004F;
}

Mesh Strap(float radius, float halfWidth) {
  // The profile is open on the inside. Its ends lie 1 mm within the arm's radius, as `WristRadius`
  // adds only 4 mm, so the gap is hidden in the arm.
  return Lathe({{radius - 0.005F, -halfWidth},
                {radius + 0.002F, -halfWidth},
                {radius + 0.003F, 0},
                {radius + 0.002F, halfWidth},
                {radius - 0.005F, halfWidth}},
               18);
}

Shape Watch(const Figure& figure) {
  const float radius = WristRadius(figure);
  const auto onStrap = [&](Mesh mesh) { return OnWrist(Placed(std::move(mesh), {0, 0, radius}, {0, 0, 1})); };
  const Section hand = {.Radius = 0.0012F, .Sides = 4};
  Shape shape;
  shape.Add(OnWrist(Strap(radius, 0.009F)));
  shape.Add(onStrap(Lathe({{0.018, -0.005}, {0.02, 0.005}, {0.018, 0.01}, {0.0155, 0.008}}, 18)), Paint::Trim,
            Surface::Metal);
  // The dial reaches 0.016, half a millimetre past the inner lip of the case at 0.0155, so no gap
  // shows between them.
  shape.Add(onStrap(Lathe({{0.016, 0.008}, {0, 0.008}}, 18)), Paint::Accent, Surface::Glossy);
  shape.Add(
      onStrap(Tube({{0, 0.009, 0}, {0.009, 0.009, 0.008}}, hand) + Tube({{0, 0.009, 0}, {-0.007, 0.009, 0.004}}, hand)),
      0xE5484D);
  return shape;
}

Shape Beads(const Figure& figure) {
  Shape shape;
  int count = 0;
  for (const vec2 place : Oval(vec2(WristRadius(figure) + 0.003F), 12)) {
    // Twelve beads are a multiple of the three paints, so the pattern also runs on unbroken where
    // the ring closes. The cast relies on `Paint` values 0 to 2 being the design's colours.
    shape.Add(OnWrist(Bead({place.x, 0, place.y}, vec3(0.0092F), 8)), static_cast<Paint>(count++ % 3), Surface::Glossy);
  }
  return shape;
}

Shape Bangles(const Figure& figure) {
  const auto bangle = [&](float along, float tilt) {
    return OnWrist(
        Tube(Ring({0, along, 0}, {tilt, 1, 0}, WristRadius(figure) + 0.004F, 20), {.Radius = 0.0036F, .Sides = 6}));
  };
  Shape shape;
  // The outer two tilt opposite ways, so they fan out: at x = 0.03 they lie at about -0.010 and
  // 0.010 along the arm, at x = -0.03 at about -0.006 and 0.006.
  shape.Add(bangle(-0.008F, 0.08F) + bangle(0.008F, -0.06F), Paint::Main, Surface::Metal);
  shape.Add(bangle(0, 0), Paint::Accent, Surface::Glossy);
  return shape;
}

}  // namespace

std::vector<Design> Jewellery() {
  // The centre hangs 0.02 below the lobe and the radius is 0.023, so the top of the hoop passes 3
  // mm above the lobe's point.
  const Mesh hoop = Tube(Ring({0.004, -0.02, 0.002}, {-0.45, 0, 1}, 0.023F, 22), {.Radius = 0.003F, .Sides = 6});
  const Mesh chain = Bead(kOffLobe * 0.007F, vec3(0.005F), 8) +
                     Tube({kOffLobe * 0.007F, {0.004, -0.026, 0.006}}, {.Radius = 0.0013F, .Sides = 4});
  return {
      {"earrings-0082-pearls",
       "Small, round and always right.",
       Earrings({}, Bead(kOffLobe * 0.011F, vec3(0.011F))),
       {{"Pearl Studs", 0, 0, 0xFFF6EE}}},
      {"earrings-0083-hoops",
       "The bigger the hoop, the better the day.",
       Earrings(hoop, {}),
       {{"Gold Hoops", 0xF2C45A}}},
      {"earrings-0084-stars",
       "Two that fell, and were caught.",
       Earrings(chain + Moved(Charm(Star(0.02F), 0.012F), {0.004, -0.04, 0.006}), {}),
       {{"Falling Stars", 0xFFD45E}}},
      {"watch-0085-classic",
       "It is always ten past ten.",
       Watch,
       {{"Classic Watch", 0x7A4A2B, 0xF2C45A, 0xFFFBF0}, {"Diver's Watch", 0x1E9BC4, 0xD5D9E0, 0x22283F}}},
      {"bracelet-0086-beads", "Made by a friend.", Beads, {{"Candy Beads", 0xFF7FA8, 0xFFD45E, 0x5CCFC0}}},
      {"bracelet-0087-bangles",
       "You will be heard before you are seen.",
       Bangles,
       {{"Gold Bangles", 0xF2C45A, 0, 0x2FBFB0}}},
  };
}

}  // namespace Kivos::Pack
