#include "pack/art/wardrobe/cloth.h"
#include "pack/art/wardrobe/design.h"

namespace Kivos::Pack {
namespace {

constexpr Box kLeftFoot = {{0.02, -0.03, -0.1}, {0.2, 0.42, 0.2}};

auto Socks(float height) {
  return [height](const Figure& figure) {
    const Field top = Below(height);
    const Field form = [&figure](vec3 p) { return Blend(figure.TorsoAndLegs(p), figure.Foot(p), 0.03F) - 0.0022F; };
    const Cloth cloth(figure, form, kLeftFoot, {top}, {.Edge = 0.03F, .Tolerance = 0.0012F});
    const Field toe = [](vec3 p) { return 0.105F - p.z; };
    // A cup round the back of the heel. Cut further forwards, low down, it showed at the inner foot from in front.
    const Field heel = [](vec3 p) { return 0.4F * p.y + p.z + 0.02F; };
    Shape shape{.Follows = Rig::Snug, .Covers = Below(height - 0.012F)};
    shape.Add(Paired(cloth.Fabric() + cloth.Edge(top, {.Lift = 0.001F})));
    shape.Add(Paired(cloth.Panel({toe}) + cloth.Panel({heel}) +
                     cloth.Panel({Above(height - 0.032F), Below(height - 0.022F)})),
              Paint::Trim);
    shape.Add(Paired(cloth.Panel({Above(height - 0.05F), Below(height - 0.04F)})), Paint::Accent);
    return shape;
  };
}

/// The left shoe's solid, with a shaft that follows the leg as high as it is wanted, and widens by `flare` up to
/// `height`.
Field Last(const Figure& figure, float flare = 0, float height = 1) {
  return [&figure, flare, height](vec3 p) {
    const float room = 0.0105F + flare * Ramp(0.1F, height, p.y);
    const float shaft = glm::distance(p, LegAxis(p.y)) - figure.LegRadius(p.y) - room;
    const float heel = Ellipsoid(p, {0.11, 0.025, -0.014}, {0.05, 0.06, 0.054});
    const float vamp = Limb(p, {0.11, 0.055, 0.005}, {0.115, 0.018, 0.105}, 0.043F, 0.04F);
    const float toe = Ellipsoid(p, {0.115, 0.012, 0.092}, {0.056, 0.042, 0.068});
    const float arch = Limb(p, {0.11, 0.014, -0.01}, {0.114, 0.012, 0.08}, 0.044F, 0.046F);
    return Blend(Blend(Blend(shaft, heel, 0.02F), Blend(vamp, arch, 0.015F), 0.03F), toe, 0.03F);
  };
}

Mesh Sole(const Field& last, float height) {
  // The cross-section as (distance out from the upper, height), from the tread to the welt.
  const std::array<vec2, 5> section = {
      {{0.001, -0.005}, {0.005, 0}, {0.005, height - 0.004F}, {0.002, height}, {-0.016, height}}};
  return Sheet(28, 5, [&](float u, float v) {
    const vec2 turn(std::sin(2 * kPi * glm::fract(u)), std::cos(2 * kPi * glm::fract(u)));
    const vec3 middle(0.112, 0.016, 0.04F + 0.05F * turn.y);
    if (v == 0) return Vertex{{middle.x, section.front().y, middle.z}};
    const vec3 edge = Exit(last, middle, {turn.x, 0, turn.y});
    const vec2 step = section.at(std::lround(v * 5) - 1);
    return Vertex{{edge.x + turn.x * step.x, step.y, edge.z + turn.y * step.x}};
  });
}

/// Bars across the instep and up the shin, `count` of them from the toes.
Mesh Laces(const Field& last, int count) {
  const Path tongue = {{0.114, 0.03, 0.078}, {0.112, 0.045, 0.03}, {0.11, 0.09, 0}, {0.108, 0.17, -0.005}};
  const auto front = [&](float along) {
    const float lean = Mix(1.15F, 0.1F, Ramp(0.1F, 0.75F, along));
    return Exit(last, SplineAt(tongue, along), {0, std::sin(lean), std::cos(lean)});
  };
  const Path places = Resampled(Trace(24, front), 0.0175F);
  Mesh laces;
  for (int i = 0; i < count; ++i) {
    const auto across = [&](float t) { return Project(last, places.at(i) + vec3(0.04F * (t - 0.5F), 0, 0)); };
    laces += Tube(Trace(3, across), {.Radius = 0.0038F, .Sides = 5});
  }
  return laces;
}

/// The measurements of a shoe.
struct ShoeCut {
  float Height = 0.098F;
  float Rise = 0.16F;  ///< How steeply the opening climbs towards the toes; below zero it bares the instep.
  float Sole = 0.022F;
  int Laces = 0;
  /// How much roomier the shaft is at the top than at the ankle. Trousers tucked into a tall boot swell over the calf,
  /// and a shaft that met them there would cut into them.
  float Flare = 0;
  bool ToeCap = false;
  Surface Material = Surface::Fabric;
};

/// The upper takes the main colour, the sole and toe cap the trim, the collar and laces the accent.
Shape Shoe(const Figure& figure, const ShoeCut& cut) {
  const Field last = Last(figure, cut.Flare, cut.Height);
  const Field collar = [cut](vec3 p) { return p.y - cut.Height - cut.Rise * p.z; };
  // The toe cap's edge starts over the top of the toe and runs back as far as it falls. Cut straight down, the cap
  // ended in front of the toe's widest part, which stood out beside it in the upper's colour from in front.
  const Field cap = [](vec3 p) { return 0.118F - (0.056F - p.y) - p.z; };
  // Where the cap's edge crosses the blend of the toe into the vamp it turns tightly, and over large triangles it
  // kinked.
  const Field edge = [cap](vec3 p) { return Mix(0.01F, 0.022F, Ramp(0.003F, 0.015F, std::abs(cap(p)))); };
  const Cloth upper(figure, last, kLeftFoot, {collar, Above(cut.Sole - 0.006F)},
                    {.Edge = 0.022F, .Tolerance = 0.0008F, .EdgeAt = cut.ToeCap ? edge : nullptr});
  Shape shape{.Covers = Grown(collar, -0.022F)};
  shape.Add(Paired(upper.Fabric()), Paint::Main, cut.Material);
  shape.Add(Paired(upper.Edge(collar, {.Width = 0.012F, .Lift = 0.002F}) + Laces(last, cut.Laces)), Paint::Accent,
            cut.Material);
  shape.Add(Paired(Sole(last, cut.Sole)), Paint::Trim, cut.Material);
  if (cut.ToeCap) shape.Add(Paired(upper.Panel({cap})), Paint::Trim, cut.Material);
  return shape;
}

auto Shoes(const ShoeCut& cut) {
  return [cut](const Figure& figure) { return Shoe(figure, cut); };
}

Shape MaryJanes(const Figure& figure) {
  const Field last = Last(figure);
  Shape shape = Shoe(figure, {.Height = 0.066F, .Rise = -0.12F, .Sole = 0.012F, .Material = Surface::Glossy});
  const Path strap = Trace(10, [&](float t) {
    return Exit(last, {0.111, 0.045, 0.02},
                vec3(std::cos(kPi * t), 0.72F * std::sin(kPi * t), 0.69F * std::sin(kPi * t)));
  });
  shape.Add(
      Paired(Tube(strap,
                  {.Radius = 0.007F, .Flatness = 0.45F, .Up = [&](vec3 p) { return NormalOf(last, p); }, .Sides = 6})),
      Paint::Main, Surface::Glossy);
  shape.Add(Paired(Bead(strap[2], vec3(0.007F), 8)), 0xF2C45A, Surface::Metal);
  return shape;
}

Shape BunnySlippers(const Figure& figure) {
  const Field last = Last(figure);
  const auto onToe = [&](float x, float forwards) {
    return Exit(last, {0.115, 0.015, 0.1}, glm::normalize(vec3(x, 1, forwards)));
  };
  Mesh ears;
  Mesh eyes;
  for (const float side : {-1.0F, 1.0F}) {
    const vec3 root = onToe(0.4F * side, -0.1F);
    ears += Tube(Spline({root, root + vec3(0.016F * side, 0.05, -0.008)}, 4),
                 {{{0, 0.007}, {0.6, 0.013}, {1, 0.009}}, 0.5F, [](vec3) { return vec3(0, 0, 1); }, 6});
    eyes += Bead(onToe(0.6F * side, 0.95F), vec3(0.005F), 6);
  }
  Shape shape = Shoe(figure, {.Height = 0.08F, .Rise = 0, .Sole = 0.012F});
  shape.Add(Paired(ears));
  shape.Add(Paired(eyes), 0x241719);
  shape.Add(Paired(Bead(onToe(0, 2), {0.009, 0.006, 0.006}, 6)), Paint::Accent);
  return shape;
}

}  // namespace

std::vector<Design> Footwear() {
  return {
      {"socks-0060-crew",
       "Two stripes, as tradition demands.",
       Socks(0.23F),
       {{"Crew Socks", 0xFAF7F0, 0xF2564D, 0x2F6BDF}}},
      {"socks-0061-knee", "All the way up.", Socks(0.385F), {{"Knee Socks", 0x30323B, 0xFAF7F0, 0xFAF7F0}}},
      {"shoes-0062-sneakers",
       "They go with everything.",
       Shoes({.Laces = 3, .ToeCap = true}),
       {{"Red Sneakers", 0xE5484D, 0xFAF7F0, 0xFAF7F0}, {"White Sneakers", 0xE9E9EF, 0xFFFFFF, 0x2E9E6B}}},
      {"shoes-0063-maryJanes", "Patent, with one strap.", MaryJanes, {{"Mary Janes", 0x2B2230, 0x4A3A36, 0x2B2230}}},
      {"shoes-0064-boots",
       "Laced up and ready for the hills.",
       Shoes({.Height = 0.17F, .Sole = 0.026F, .Laces = 6}),
       {{"Hiking Boots", 0xC98A45, 0x4A3A36, 0x6B4226}}},
      {"shoes-0065-wellies",
       "No puddle is safe.",
       Shoes({.Height = 0.225F, .Rise = 0.05F, .Flare = 0.018F, .Material = Surface::Glossy}),
       {{"Yellow Wellies", 0xFFCB2E, 0x2C3763, 0x2C3763}}},
      {"shoes-0066-slippers",
       "They follow you everywhere.",
       BunnySlippers,
       {{"Bunny Slippers", 0xFFF4F4, 0xFFB3C7, 0xFF8FAE}}},
      {"shoes-0067-highTops",
       "Canvas to the ankle.",
       Shoes({.Height = 0.14F, .Laces = 5, .ToeCap = true}),
       {{"Violet High-Tops", 0x7A55E8, 0xFAF7F0, 0xFAF7F0}, {"Golden High-Tops", 0xF2B93B, 0x26232B, 0x26232B}}},
  };
}

}  // namespace Kivos::Pack
