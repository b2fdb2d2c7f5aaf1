#include "pack/art/kit/sculpt.h"
#include "pack/art/wardrobe/barber.h"
#include "pack/art/wardrobe/design.h"

namespace Kivos::Pack {
namespace {

/// Lifts that start inside the cap, so that no root shows.
const Curve kLying = {{0, 0.002}, {0.35, 0.016}, {1, 0.009}};
const Curve kFringe = {{0, 0.012}, {0.3, 0.024}, {0.65, 0.022}, {1, 0.009}};

constexpr float kDarkCap = 0.55F;

Shape HairOf(Mesh locks, float capTint = kDarkCap, Sideburns sideburns = Sideburns::Down) {
  const auto buried = [&](std::uint32_t i) {
    return Ellipsoid(locks.Vertices[i].Position, kSkullCentre, kSkullRadii) < 0.005F;
  };
  std::erase_if(locks.Triangles, [&](const Triangle& triangle) { return std::ranges::all_of(triangle, buried); });
  Compact(locks);
  Shape shape{.Follows = Rig::Hair, .Covers = UnderCap};
  shape.Add(Cap(0.007F, capTint, sideburns) + locks, Paint::Own, Surface::Hair);
  return shape;
}

/// One mass of hair from the crown down the sides and the back, open for `from` degrees on each side of the face.
/// `end` gives, by angle round the head, how far it falls; `curl` is how far its ends turn out (or, below zero, under).
Mesh Curtain(float from, const Curve& end, float curl) {
  constexpr int kLocks = 11;
  constexpr int kOuterRows = 20;
  constexpr int kInnerRows = 9;
  const Curve lift = {{0, 0.016}, {0.3, 0.014}, {0.68, 0.025}, {1.2, 0.022F + curl * 1.4F}};
  // Where the hair is tucked behind the ears, and ends above them, its ends lie flat.
  const Curve tucked = {{0, 0.016}, {0.3, 0.014}, {0.68, 0.02}, {1.2, 0.012}};
  Mesh mesh = Fluted(kLocks, kOuterRows + kInnerRows, [&](float across, float along, float swell) {
    // The sheet starts on the inside, by the ears, turns round the tips and climbs the outside to the crown.
    const float row = along * (kOuterRows + kInnerRows) - kInnerRows;
    const float fromTip = row < 0 ? 0.8F * std::pow(row / kInnerRows, 2.0F) : std::pow(row / kOuterRows, 1.6F);
    const float fromFace = std::min(std::min(across, 1 - across) * kLocks * 2, 1.0F);
    const auto rounded = [](float x) { return std::sqrt(std::max(x * (2 - x), 0.0F)); };
    const float girth =
        rounded(fromFace) * rounded(std::min(fromTip * 8, 1.0F)) * Mix(0.5F, 1, swell * Ramp(1.05F, 0.7F, fromTip));
    const float around = Mix(from, 360 - from, across);
    const float ends = end(180 - std::abs(180 - around));
    const float bottom = ends + 3 * (1 - swell) * (1 - swell) + 2 * (1 - swell);
    const float lying = Mix(lift(1 - fromTip), tucked(1 - fromTip), Ramp(-30, -8, ends));
    return Falling(around, Mix(bottom, 90, fromTip), lying + (row < 0 ? 0.003F - 0.033F * girth : 0.024F * girth));
  });
  for (Vertex& vertex : mesh.Vertices) {
    const vec3 outwards = glm::normalize(vertex.Position - vec3(0, std::min(vertex.Position.y, kSkullCentre.y), 0));
    vertex.Tint *= Mix(0.62F, 1, Ramp(-0.8F, 0.2F, glm::dot(vertex.Normal, outwards)));
  }
  return mesh;
}

/// All the hair drawn from the hairline to a tie on the middle of the head.
Mesh Gathered(float tieUp) {
  return Fluted(12, 12, [&](float across, float along, float swell) {
    static const Curve kEdge = {{10, 35}, {45, 30}, {75, 5}, {98, -1}, {130, -35}, {170, -44}};
    const vec2 root(360 * across, kEdge(180 - std::abs(180 - 360 * across)));
    const float t = std::pow(along, 1.5F);
    const float lift = Ramp(-0.04F, 0.1F, t) * 0.011F + 0.011F * swell * Ramp(0, 0.25F, t) * Ramp(1.1F, 0.7F, t);
    // By way of the crown, for the forehead is nearly opposite the tie.
    const vec3 via = Scalp(root.x, Mix(root.y, 90, Ramp(1.0F, 0, std::min(across, 1 - across) * 3) * 0.6F), 0);
    const vec3 point = glm::mix(glm::mix(Scalp(root.x, root.y, 0), via, t), glm::mix(via, Scalp(180, tieUp, 0), t), t);
    return ScalpTowards(point, lift);
  });
}

/// A fringe swept to the right from a parting over the left eye.
Mesh SweptFringe() {
  const Curve over = {{0, 0.01}, {0.25, 0.03}, {0.65, 0.028}, {1, 0.012}};
  return Lock(Combed({75, 78}, {-62, 4}, over, -4), 0.115F) + Lock(Combed({52, 70}, {-42, 9}, kFringe, 7), 0.11F) +
         Lock(Combed({42, 66}, {-14, 13}, kFringe, 11), 0.095F) + Lock(Combed({38, 66}, {17, 18}, kFringe, 9), 0.075F) +
         Lock(Combed({38, 74}, {55, 5}, over, -9), 0.09F);
}

/// Hair swept to `tie`, and its mirror image, from a centre parting that runs from the forehead to `partingEnd`:
/// 90 is the crown, 220 the nape.
Mesh Parted(float partingEnd, int locks, vec2 tie, float volume) {
  return Paired(InsideOut(Fluted(locks, 16, [&](float across, float along, float swell) {
    const float edge = std::sqrt(std::min(std::min(across, 1 - across) * static_cast<float>(locks) * 2.5F, 1.0F));
    const float height = std::sqrt(std::sin(0.999F * kPi * std::pow(along, 1.2F))) * volume * Mix(0.62F, 1, swell);
    const vec3 point = SplineAt(Combed({0, Mix(33, partingEnd, across)}, tie, 0.0F), std::pow(along, 1.4F));
    return ScalpTowards(point, (0.008F + height) * edge - 0.001F);
  })));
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
  constexpr int kCoils = 5;
  for (int i = 0; i < kCoils; ++i) {
    const Path coil = Trace(7, [&](float t) {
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

/// Round curls on the scalp above `lowest`, the angle of their edge by angle round the head. `face` is how far round
/// from the front, in degrees, they end in a smooth line, and how far round that line has sunk out of their way.
Mesh Curls(const Curve& lowest, int count, float radius, const Curve& liftByHeight, vec2 face = {90, 140}) {
  // Ended curl by curl, the edge ran in steps over the face. There the curls go on a little below it, and the hair
  // thins to nothing at it instead, as much thicker a degree above it as this, so that it ends in a smooth line. Beyond
  // it that line sinks out of their way, and they hang over the edge as they fall.
  constexpr float kBelow = 6;
  constexpr float kThickening = 0.012F;
  constexpr float kSunkBehind = 30;
  const auto overFace = [&](float around) { return Ramp(face.y, face.x, std::abs(around)); };
  // The steepest that the thinning rises, up the head and round it, in metres a metre (a ramp rises at most half as
  // steeply again as a straight line): a field that rose faster than its distance would lose thin parts.
  const float steepest = std::hypot(1.0F, kThickening / glm::radians(kSkullRadii.y),
                                    kThickening * kSunkBehind * 1.5F / (face.y - face.x) / glm::radians(kSkullRadii.x));
  std::vector<glm::vec4> curls;
  for (int i = 0; i < count; ++i) {
    const float up = glm::degrees(std::asin(1 - 2 * (static_cast<float>(i) + 0.5F) / static_cast<float>(count)));
    const float around = std::remainder(static_cast<float>(i) * 137.508F, 360.0F);
    const float above = up - lowest(std::abs(around));
    if (above < -kBelow * overFace(around)) continue;
    const float lift = liftByHeight(above);
    curls.emplace_back(Scalp(around, up, lift), radius * (1 + 0.12F * Jitter(i)));
    if (lift > radius) curls.emplace_back(Scalp(around, up, lift - radius), radius);
  }
  const Field solid = [&](vec3 p) {
    float distance = 1;
    for (const glm::vec4 curl : curls) distance = Blend(distance, Ball(p, curl, curl.w), radius * 0.55F);
    return distance;
  };
  const Field skull = [](vec3 p) { return Ellipsoid(p, kSkullCentre, kSkullRadii); };
  const Field edged = [&](vec3 p) {
    const vec3 q = p - kSkullCentre;
    const float around = glm::degrees(std::atan2(q.x, q.z));
    const float above = glm::degrees(std::asin(q.y / glm::length(q))) - lowest(std::abs(around));
    const float thinned = skull(p) - kThickening * (above + kSunkBehind * (1 - overFace(around)));
    return Clip(solid(p), thinned / steepest, radius * 0.25F);
  };
  const Field whole = [&](vec3 p) { return std::min(edged(p), skull(p)); };
  const Mesh mesh = Sculpt(whole, {kSkullCentre - 0.33F, kSkullCentre + 0.33F}, {.Cell = 0.007F, .Tolerance = 0.0014F});
  return Simplified(Occluded(Within(mesh, {Outside(Grown(skull, 0.002F))}), whole, 0.03F, vec3(0.35F)), 6000);
}

// Curtains of hair are tucked behind the ears, so that earrings show: they end above them, at -3, and fall behind. The
// cap under them ends there too.

Shape Bob(const Figure& /*figure*/) {
  return HairOf(Curtain(57, {{60, -3}, {98, -3}, {124, -70}, {180, -72}}, -0.046F) + SweptFringe(), kDarkCap,
                Sideburns::None);
}

Shape Long(const Figure& /*figure*/) {
  return HairOf(Curtain(63, {{70, -3}, {98, -3}, {118, -80}, {135, -124}, {180, -140}}, -0.012F) +
                    Parted(104, 3, {106, -6}, 0.029F),
                kDarkCap, Sideburns::None);
}

Shape Flick(const Figure& /*figure*/) {
  return HairOf(Curtain(58, {{68, -3}, {98, -3}, {124, -66}, {180, -72}}, 0.022F) + FullFringe(), kDarkCap,
                Sideburns::None);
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
  const Curve fringe = {{0, 0.002}, {0.3, 0.024}, {0.7, 0.033}, {1.1, 0.008}};
  const Curve flicked = {{0, 0.004}, {0.4, 0.038}, {0.7, 0.044}, {1.2, 0.066}};
  Mesh mesh = ShortBackAndSides();
  int i = 0;
  for (const vec2 tip :
       {vec2(-66, 8), vec2(-45, 13), vec2(-22, 12), vec2(1, 15), vec2(25, 16), vec2(47, 16), vec2(68, 10)}) {
    mesh += Lock(Combed(kWhorl + vec2(-tip.x, 10), tip, fringe, 9 + 3 * Jitter(++i)), 0.104F, Taper::Pointed, 0.5F);
  }
  for (const vec2 tip : {vec2(-80, 32), vec2(-28, 36), vec2(22, 38), vec2(72, 34), vec2(116, 20), vec2(158, 14),
                         vec2(-160, 14), vec2(-120, 20)}) {
    const bool behind = std::abs(tip.x) > 100;
    mesh += Lock(Combed(kWhorl, tip, behind ? fringe : flicked, 9), 0.105F, Taper::Pointed, 0.48F);
  }
  return HairOf(mesh);
}

Shape Quiff(const Figure& /*figure*/) {
  Mesh mesh;
  for (const float x : {-2.5F, -1.5F, -0.5F, 0.5F, 1.5F, 2.5F}) {
    const Curve lift = {{0, 0.004}, {0.35, 0.027F - 0.005F * std::abs(x)}, {1, 0.009}};
    mesh += Lock(Combed({x * 23, 52 - 6 * std::abs(x)}, {180 - x * 19, 20 + 3 * std::abs(x)}, lift), 0.09F,
                 Taper::Pointed, 0.5F);
  }
  // The wave rises from the brow and breaks to the right, each lock over the last.
  for (const float around : {-30.0F, -12.0F, 6.0F, 24.0F, 41.0F}) {
    const float height = 0.068F - 0.0007F * std::abs(around - 2);
    const Path wave = {Scalp(around + 3, 39, -0.008F), Scalp(around, 40, height * 0.45F),
                       Scalp(around - 9, 47, height * 0.85F), Scalp(around * 1.2F - 30, 58, height),
                       Scalp(around * 1.2F - 62, 60, height * 1.08F)};
    mesh += Lock(wave, 0.08F, Taper::Pointed, 0.72F);
  }
  return HairOf(mesh, 0.7F);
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
  constexpr vec2 kTie = {180, 56};
  const vec3 tie = Scalp(kTie.x, kTie.y, 0.024F);
  Mesh mesh = Gathered(kTie.y) + SweptFringe();
  for (int i = 0; i < 5; ++i) {
    const vec3 spread(0.03F * std::sin(static_cast<float>(i) * 1.257F), 0,
                      -0.024F * std::cos(static_cast<float>(i) * 1.257F));
    // It swings to one side, where it shows from the front.
    const Path tail = {tie - vec3(0, 0.015, -0.012), tie + vec3(-0.025, 0.055 - spread.z, -0.05) + spread * 0.7F,
                       tie + vec3(-0.115, 0.012, -0.095) + spread, tie + vec3(-0.2, -0.12, -0.065) + spread * 1.1F,
                       tie + vec3(-0.235, -0.3F + 0.025F * Jitter(i), -0.04) + spread * 0.6F};
    mesh += Lock(tail, 0.082F, Taper::Pointed, 0.85F);
  }
  Shape shape = HairOf(mesh);
  shape.Add(Band(tie + vec3(0, 0.004, -0.004), tie - kSkullCentre, 0.029F), Paint::Main);
  return shape;
}

Shape SpaceBuns(const Figure& /*figure*/) {
  constexpr vec2 kTie = {98, 46};
  const vec3 tie = Scalp(kTie.x, kTie.y, 0.02F);
  Shape shape = HairOf(Gathered(89) + FullFringe() + Tendrils() + Paired(Bun(Scalp(kTie.x, kTie.y, 0.064F), 0.062F)));
  shape.Add(Paired(Band(tie, tie - kSkullCentre, 0.044F)), Paint::Main);
  return shape;
}

Shape TopKnot(const Figure& /*figure*/) {
  constexpr vec2 kTie = {180, 72};
  const vec3 tie = Scalp(kTie.x, kTie.y, 0.018F);
  Shape shape = HairOf(Gathered(kTie.y) + Tendrils() + Bun(Scalp(kTie.x, kTie.y, 0.062F), 0.066F));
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
    plait += Tinted(Tube(Trace(24, woven), {.Radius = {{0, 0.022}, {1, 0.013}}, .Sides = 7}),
                    vec3(1 - 0.12F * static_cast<float>(strand)));
  }
  const vec3 end = line.back();
  plait += Lock({end, end + vec3(0, -0.035, 0.008), end + vec3(0.004, -0.075, 0.008)}, 0.046F, Taper::Pointed, 0.9F);
  Shape shape = HairOf(Paired(plait) + Parted(222, 7, {116, -18}, 0.022F) + Tendrils());
  shape.Add(Paired(Band(end, end - line[3], 0.014F)), Paint::Main);
  return shape;
}

Shape Afro(const Figure& /*figure*/) {
  // Its curls come down to the temples, where, thinned as over the forehead, they ran smooth down to the ears.
  return HairOf(Curls({{0, 35}, {45, 28}, {75, 4}, {100, 2}, {125, -26}, {180, -36}}, 170, 0.042F,
                      {{0, 0.018}, {26, 0.062}}, {35, 65}));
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
