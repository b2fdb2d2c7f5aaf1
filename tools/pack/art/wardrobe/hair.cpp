#include "pack/art/kit/sculpt.h"
#include "pack/art/wardrobe/barber.h"
#include "pack/art/wardrobe/design.h"

namespace Kivos::Pack {
namespace {

/// Lifts that start inside the cap, so that no root shows.
const Curve kLying = {{0, 0.002}, {0.35, 0.016}, {1, 0.009}};
const Curve kFringe = {{0, 0.004}, {0.3, 0.024}, {0.7, 0.024}, {1, 0.011}};

Shape HairOf(const Mesh& locks, float capTint = 0.55F) {
  Shape shape{Rig::Hair};
  shape.Add(Cap(0.007F, capTint) + locks, Paint::Own, Surface::Hair);
  return shape;
}

/// Locks from the crown down the sides and the back. `end` gives, by angle round the head, where each one ends;
/// `curl` is how far its tip turns out (or, below zero, under).
Mesh Curtain(float from, const Curve& end, float curl) {
  constexpr int kLocks = 7;
  Mesh left;
  for (int i = 0; i < kLocks; ++i) {
    const float around = Mix(from, 180, static_cast<float>(i) / (kLocks - 0.5F));
    const float bottom = end(around) + 3 * Jitter(i);
    const Path points = Trace(8, [&](float t) {
      const Curve lift = {{0, 0.002}, {0.2, 0.02}, {0.72, 0.027}, {1.15, 0.027 + curl * 1.3F}};
      return Falling(around, Mix(88, bottom, t), lift(t));
    });
    left += Lock(points, 0.098F, Taper::Blunt, 0.42F);
  }
  return Paired(left);
}

/// Hair drawn from the hairline, between two places along it, to a tie.
Mesh Gathered(float from, float to, int locks, vec2 tie) {
  Mesh left;
  for (int i = 0; i < locks; ++i) {
    const vec2 root = Hairline(Mix(from, to, (static_cast<float>(i) + 0.5F) / static_cast<float>(locks)));
    left += Lock(Combed(root + vec2(2, 7), tie, {{0, 0}, {0.35, 0.011}, {1, 0.008}}), 0.085F, Taper::Gathered, 0.35F);
  }
  return Paired(left);
}

Mesh SweptFringe() {
  return Lock(Combed({50, 76}, {-56, 4}, kFringe, -8), 0.1F) + Lock(Combed({42, 70}, {-32, 12}, kFringe, 9), 0.095F) +
         Lock(Combed({38, 66}, {-6, 15}, kFringe, 10), 0.08F) + Lock(Combed({36, 68}, {26, 18}, kFringe, 5), 0.066F) +
         Lock(Combed({40, 72}, {56, 3}, kFringe, -7), 0.085F);
}

Mesh PartedFringe() {
  return Paired(Lock(Combed({2, 46}, {66, -8}, kFringe, -4), 0.08F) +
                Lock(Combed({4, 62}, {78, -2}, kFringe, 4), 0.09F) +
                Lock(Combed({0, 40}, {44, 12}, kLying, -5), 0.05F));
}

Mesh FullFringe() {
  Mesh mesh;
  for (const float around : {-44.0F, -22.0F, 0.0F, 22.0F, 44.0F}) {
    mesh += Lock(Combed({around * 0.6F, 84}, {around, 15 - std::abs(around) * 0.07F}, kFringe), 0.082F, Taper::Blunt,
                 0.38F);
  }
  return mesh;
}

Mesh Tendrils() {
  return Paired(
      Lock({Scalp(52, 42, 0.006F), Scalp(62, 16, 0.016F), Scalp(66, -10, 0.014F), Scalp(62, -36, 0.01F)}, 0.036F));
}

Mesh Band(vec3 centre, vec3 axis, float radius) {
  return Tube(Ring(centre, axis, radius, 16), {.Radius = 0.011F});
}

/// Coils of hair round a ball.
Mesh Bun(vec3 centre, float radius) {
  Mesh mesh = Bead(vec3(0), vec3(radius * 0.8F), 10);
  constexpr int kCoils = 6;
  for (int i = 0; i < kCoils; ++i) {
    const Path coil = Trace(9, [&](float t) {
      const float turn = 2 * kPi * static_cast<float>(i) / kCoils + 2.2F * t;
      const float rise = Mix(-1, 1.35F, t);
      return 0.74F * radius * vec3(std::cos(turn) * std::cos(rise), std::sin(rise), std::sin(turn) * std::cos(rise));
    });
    mesh += Tube(coil, {{{0, 0.25F * radius}, {0.4, 0.44F * radius}, {1, 0.14F * radius}},
                        0.7F,
                        [](vec3 p) { return glm::normalize(p); },
                        8,
                        0.5F});
  }
  return Placed(mesh, centre, centre - kSkullCentre);
}

/// Round curls on the scalp above `lowest`, the angle of their edge by angle round the head.
Mesh Curls(const Curve& lowest, int count, float radius, const Curve& liftByHeight) {
  std::vector<glm::vec4> curls;
  for (int i = 0; i < count; ++i) {
    const float up = glm::degrees(std::asin(1 - 2 * (static_cast<float>(i) + 0.5F) / static_cast<float>(count)));
    const float around = std::remainder(static_cast<float>(i) * 137.508F, 360.0F);
    const float above = up - lowest(std::abs(around));
    if (above < 0) continue;
    const float lift = liftByHeight(above);
    curls.emplace_back(Scalp(around, up, lift), radius * (1 + 0.12F * Jitter(i)));
    if (lift > radius) curls.emplace_back(Scalp(around, up, lift - radius), radius);
  }
  const Field solid = [&](vec3 p) {
    float distance = 1;
    for (const glm::vec4 curl : curls) distance = Blend(distance, Ball(p, curl, curl.w), 0.012F);
    return distance;
  };
  const Field skull = [](vec3 p) { return Ellipsoid(p, kSkullCentre, kSkullRadii); };
  const Field whole = [&](vec3 p) { return std::min(solid(p), skull(p)); };
  const Mesh mesh = Sculpt(whole, {kSkullCentre - 0.33F, kSkullCentre + 0.33F}, {.Cell = 0.007F, .Tolerance = 0.0014F});
  return Simplified(Occluded(Within(mesh, {Outside(Grown(skull, 0.002F))}), whole, 0.03F, vec3(0.25F)), 8000);
}

Shape Bob(const Figure& /*figure*/) {
  return HairOf(Curtain(70, {{70, -54}, {180, -50}}, -0.042F) + SweptFringe());
}

Shape Long(const Figure& /*figure*/) {
  return HairOf(Curtain(74, {{80, -62}, {105, -70}, {130, -120}, {180, -138}}, -0.012F) + PartedFringe());
}

Shape Flick(const Figure& /*figure*/) {
  return HairOf(Curtain(68, {{68, -58}, {180, -62}}, 0.026F) + FullFringe());
}

Shape Buzz(const Figure& /*figure*/) {
  return HairOf({}, 0.9F);
}

/// Short hair that lies from the crown to the ears and the nape.
Mesh ShortBackAndSides() {
  Mesh left;
  for (const vec2 tip : {vec2(76, -8), vec2(100, 2), vec2(122, -24), vec2(146, -36), vec2(169, -40)}) {
    left += Lock(Combed({tip.x + 10, 70}, tip, kLying), 0.085F, Taper::Pointed, 0.3F);
  }
  return Paired(left);
}

Shape Tousled(const Figure& /*figure*/) {
  constexpr vec2 kWhorl = {170, 66};
  const Curve fringe = {{0, 0.004}, {0.3, 0.028}, {0.72, 0.04}, {1.1, 0.014}};
  const Curve flicked = {{0, 0.006}, {0.35, 0.04}, {0.7, 0.05}, {1.2, 0.075}};
  Mesh mesh = ShortBackAndSides();
  int i = 0;
  for (const vec2 tip :
       {vec2(-66, 8), vec2(-45, 13), vec2(-22, 12), vec2(1, 15), vec2(25, 16), vec2(47, 16), vec2(68, 10)}) {
    mesh += Lock(Combed(kWhorl + vec2(-tip.x, 10), tip, fringe, 9 + 3 * Jitter(++i)), 0.092F, Taper::Pointed, 0.55F);
  }
  for (const vec2 tip : {vec2(-92, 30), vec2(-52, 38), vec2(-12, 38), vec2(30, 40), vec2(74, 34), vec2(112, 26),
                         vec2(152, 22), vec2(-168, 22), vec2(-130, 24)}) {
    const bool behind = std::abs(tip.x) > 100;
    mesh += Lock(Combed(kWhorl, tip, behind ? fringe : flicked, 9), 0.085F, Taper::Pointed, 0.55F);
  }
  return HairOf(mesh);
}

Shape Quiff(const Figure& /*figure*/) {
  Mesh mesh = ShortBackAndSides();
  for (const float around : {-42.0F, -22.0F, -2.0F, 18.0F, 38.0F}) {
    const float height = 0.058F - 0.0005F * std::abs(around - 5);
    const Path wave = {Scalp(around, 38, -0.004F), Scalp(around - 4, 39, height * 0.7F),
                       Scalp(around * 1.2F - 12, 56, height),
                       Scalp(around * 2.2F - 30, 78 - std::abs(around) * 0.45F, height * 0.65F),
                       Scalp(180 - around * 1.2F + 10, 66 - std::abs(around) * 0.4F, 0.018F)};
    mesh += Lock(wave, 0.088F, Taper::Gathered, 0.62F);
  }
  return HairOf(mesh);
}

Shape Spikes(const Figure& /*figure*/) {
  Mesh mesh = ShortBackAndSides();
  for (int i = 0; i < 26; ++i) {
    const float up = glm::degrees(std::asin(1 - (static_cast<float>(i) + 0.5F) / 52));
    const float around = static_cast<float>(i) * 137.508F;
    const float length = 0.062F + 0.012F * Jitter(i);
    const Path spike = {Scalp(around, up + 4, -0.005F), Scalp(around, up, length * 0.55F) + vec3(0, 0.004, 0.004),
                        Scalp(around, up, length) + vec3(0, 0.026, 0.016)};
    Mesh cone = Tube(Spline(spike, 6), {.Radius = {{-0.3, 0.046}, {0.5, 0.026}, {1.15, 0}}});
    for (Vertex& vertex : cone.Vertices)
      vertex.Tint *= Mix(0.45F, 1, Ramp(0.17F, 0.225F, glm::distance(vertex.Position, kSkullCentre)));
    mesh += cone;
  }
  return HairOf(mesh);
}

Shape Ponytail(const Figure& /*figure*/) {
  constexpr vec2 kTie = {180, 44};
  const vec3 tie = Scalp(kTie.x, kTie.y, 0.024F);
  Mesh mesh = Gathered(0.02F, 1, 8, kTie) + SweptFringe();
  for (int i = 0; i < 5; ++i) {
    const vec3 spread(0.03F * std::sin(static_cast<float>(i) * 1.257F), 0,
                      -0.024F * std::cos(static_cast<float>(i) * 1.257F));
    const Path tail = {tie - vec3(0, 0.015, -0.015), tie + vec3(0, 0.04 - spread.z, -0.06) + spread * 0.7F,
                       tie + vec3(0, -0.03, -0.125) + spread, tie + vec3(0, -0.16, -0.11) + spread * 1.1F,
                       tie + vec3(0, -0.29F + 0.025F * Jitter(i), -0.115) + spread * 0.6F};
    mesh += Lock(tail, 0.07F, Taper::Pointed, 0.85F);
  }
  Shape shape = HairOf(mesh);
  shape.Add(Band(tie + vec3(0, 0.004, -0.004), tie - kSkullCentre, 0.029F), Paint::Main);
  return shape;
}

Shape SpaceBuns(const Figure& /*figure*/) {
  constexpr vec2 kTie = {98, 46};
  const vec3 tie = Scalp(kTie.x, kTie.y, 0.02F);
  Shape shape = HairOf(Gathered(0.3F, 1, 6, kTie) + FullFringe() + Tendrils() +
                       Paired(Bun(Scalp(kTie.x, kTie.y, 0.064F), 0.062F) +
                              Lock(Combed({180, 55}, kTie, kLying), 0.09F, Taper::Gathered, 0.3F)));
  shape.Add(Paired(Band(tie, tie - kSkullCentre, 0.044F)), Paint::Main);
  return shape;
}

Shape TopKnot(const Figure& /*figure*/) {
  constexpr vec2 kTie = {180, 72};
  const vec3 tie = Scalp(kTie.x, kTie.y, 0.018F);
  Shape shape = HairOf(Gathered(0, 1, 9, kTie) + Tendrils() + Bun(Scalp(kTie.x, kTie.y, 0.062F), 0.066F));
  shape.Add(Band(tie, tie - kSkullCentre, 0.046F), Paint::Main);
  return shape;
}

Shape Braids(const Figure& /*figure*/) {
  const Path line = {Scalp(118, -14, 0.004F),
                     {0.158, 1.325, -0.04},
                     {0.142, 1.275, 0.04},
                     {0.122, 1.21, 0.115},
                     {0.115, 1.125, 0.155}};
  Mesh plait;
  for (int strand = 0; strand < 3; ++strand) {
    const auto woven = [&](float t) {
      const float phase = 2 * kPi * (2.4F * t + static_cast<float>(strand) / 3);
      return SplineAt(line, t) +
             Mix(1, 0.6F, t) * (vec3(0.019, 0, 0) * std::sin(phase) + vec3(0, 0.007, 0.007) * std::sin(2 * phase));
    };
    plait += Tinted(Tube(Trace(26, woven), {.Radius = {{0, 0.022}, {1, 0.013}}, .Sides = 7}),
                    vec3(1 - 0.12F * static_cast<float>(strand)));
  }
  const vec3 end = line.back();
  plait += Lock({end, end + vec3(0, -0.035, 0.008), end + vec3(0.004, -0.075, 0.008)}, 0.046F, Taper::Pointed, 0.9F);
  Mesh combed;
  for (const vec2 root : {vec2(10, 78), vec2(170, 76), vec2(178, 50), vec2(178, 22), vec2(178, -8)}) {
    combed += Lock(Combed(root, {116, -20}, kLying), 0.1F, Taper::Gathered, 0.35F);
  }
  Shape shape = HairOf(Paired(plait + combed) + PartedFringe());
  shape.Add(Paired(Band(end, end - line[3], 0.014F)), Paint::Main);
  return shape;
}

Shape Afro(const Figure& /*figure*/) {
  return HairOf(
      Curls({{0, 35}, {45, 28}, {75, 4}, {100, 2}, {125, -26}, {180, -36}}, 170, 0.042F, {{0, 0.018}, {26, 0.062}}));
}

Shape CurlyTop(const Figure& /*figure*/) {
  return HairOf(Curls({{0, 29}, {50, 28}, {100, 25}, {180, 12}}, 260, 0.025F, {{0, 0.012}, {24, 0.034}}), 0.7F);
}

}  // namespace

std::vector<Design> Hairstyles() {
  return {
      {"hair-0001-bob", "Chin length, with a fringe swept aside.", Bob, {{"Bob"}}},
      {"hair-0056-tikTok", "It takes an hour to look this unbrushed.", Tousled, {{"Tousled"}}},
      {"hair-0026-buzz", "Short enough for any hat.", Buzz, {{"Buzz Cut"}}},
      {"hair-0042-long", "Parted in the middle and let down.", Long, {{"Long"}}},
      {"hair-0043-ponytail", "High, full and bouncy.", Ponytail, {{"Ponytail", 0xF2564D}}},
      {"hair-0044-quiff", "Up at the front, neat at the sides.", Quiff, {{"Quiff"}}},
      {"hair-0045-afro", "A cloud of curls.", Afro, {{"Afro"}}},
      {"hair-0046-spaceBuns", "Twice the bun, twice the fun.", SpaceBuns, {{"Space Buns", 0xFFC845}}},
      {"hair-0047-curlyTop", "Curls on top, cropped below.", CurlyTop, {{"Curly Top"}}},
      {"hair-0048-braids", "One over each shoulder.", Braids, {{"Braids", 0x2FBFB0}}},
      {"hair-0049-spikes", "Gravity is only a suggestion.", Spikes, {{"Spikes"}}},
      {"hair-0050-topKnot", "Up and out of the way.", TopKnot, {{"Top Knot", 0x8F7BE0}}},
      {"hair-0051-flick", "A full fringe, and ends that turn up.", Flick, {{"Flick"}}},
  };
}

}  // namespace Kivos::Pack
