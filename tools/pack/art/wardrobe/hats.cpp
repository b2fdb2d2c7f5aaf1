#include "pack/art/pattern.h"
#include "pack/art/wardrobe/barber.h"
#include "pack/art/wardrobe/cloth.h"
#include "pack/art/wardrobe/design.h"

namespace Kivos::Pack {
namespace {

/// A point of a crown that hugs the head, from its edge (`climbed` 0), which dips to the back, to its top (1).
vec3 OnCrown(float turn, float climbed, float lift) {
  const float edge = 8 + 16 * std::cos(2 * kPi * turn);
  return Scalp(360 * glm::fract(turn), Mix(edge, 90, climbed), lift);
}

/// Sets a hat made about the y axis on the head, tipped back, with its origin at the band.
Mesh Worn(Mesh hat) {
  return Placed(std::move(hat), {0, 1.502, -0.011}, {0, 1, -0.22});
}

Mesh Turned(const std::vector<vec2>& profile, int steps) {
  Path points;
  for (const vec2 point : profile) points.emplace_back(point, 0);
  const Path smooth = Spline(points, steps);
  return Lathe({smooth.begin(), smooth.end()}, 40);
}

Mesh Rim(float radius, float y, float thickness) {
  return Tube(Ring({0, y, 0}, {0, 1, 0}, radius, 40), {.Radius = thickness, .Sides = 6});
}

Mesh Ribbon(float radius) {
  return Lathe({{radius - 0.006F, 0.002}, {radius, 0.004}, {radius - 0.004F, 0.03}, {radius - 0.012F, 0.033}}, 40);
}

Shape Beanie(const Figure& /*figure*/) {
  const Mesh knit = Fluted(16, 10, [](float across, float along, float swell) {
    return OnCrown(across, Mix(0.15F, 1, along), 0.014F + 0.03F * along * along + 0.005F * swell * (1 - along * along));
  });
  const Mesh cuff = Fluted(32, 5, [](float across, float along, float swell) {
    const float roll = std::sqrt(std::max(std::sin(kPi * along), 0.0F));
    return OnCrown(across, 0.24F * Ramp(0.1F, 0.9F, along), 0.003F + roll * (0.027F + 0.003F * swell));
  });
  const vec3 top = OnCrown(0, 1, 0.072F);
  const Field bobble = [top](vec3 p) {
    const vec3 tufts = glm::sin((p - top) * 170.0F);
    return Ball(p, top, 0.04F) + 0.003F * tufts.x * tufts.y * tufts.z;
  };
  Shape shape{Rig::Head};
  shape.Add(knit);
  shape.Add(cuff, Paint::Trim);
  shape.Add(Sculpt(bobble, {top - 0.06F, top + 0.06F}, {.Tolerance = 0.0008F}), Paint::Accent);
  return shape;
}

Shape BallCap(const Figure& /*figure*/) {
  const auto lift = [](float along) { return 0.013F + 0.012F * Ramp(0, 0.4F, along); };
  const Mesh crown = Fluted(8, 11, [&](float across, float along, float swell) {
    return OnCrown(across + 1.0F / 16, along, lift(along) + 0.003F * swell * (1 - along));
  });
  const auto peak = [](float u, float v) {
    const float x = 2 * u - 1;
    const float reach = 0.112F * (1 - v) * std::pow(std::max(1 - x * x, 0.0F), 0.6F);
    return OnCrown(1 + 0.2F * x, -0.02F, 0.012F) + reach * vec3(0.3F * x, 0.12F - 0.5F * x * x, 1);
  };
  const Field front = [&](vec3 p) { return Ellipsoid(p, kSkullCentre, kSkullRadii) - 0.026F; };
  Shape shape{Rig::Head};
  shape.Add(crown + Tube(Trace(40, [](float t) { return OnCrown(t, 0, 0.009F); }), {.Radius = 0.0065F, .Sides = 6}));
  shape.Add(
      Sheet(20, 3, [&](float u, float v) { return Vertex{peak(u, v)}; }) +
          Tube(Trace(20, [&](float t) { return peak(t, 0) - vec3(0, 0.003, 0); }), {.Radius = 0.0045F, .Sides = 6}) +
          Bead(OnCrown(0, 1, 0.026F), {0.013, 0.007, 0.013}),
      Paint::Trim);
  shape.Add(Patch(front, Star(0.033F), {{0, 1.585}, 0.004F}), Paint::Accent);
  return shape;
}

Shape Bucket(const Figure& /*figure*/) {
  Shape shape{Rig::Head};
  shape.Add(Worn(Lathe({{0.226, -0.04}, {0.202, -0.018}, {0.176, 0.002}}, 40) +
                 Turned({{0.177, 0}, {0.168, 0.06}, {0.153, 0.12}, {0.128, 0.143}, {0.06, 0.152}, {0, 0.153}}, 12)));
  shape.Add(Worn(Rim(0.226F, -0.041F, 0.0045F) + Rim(0.177F, 0.003F, 0.004F)), Paint::Trim);
  return shape;
}

Shape SunHat(const Figure& /*figure*/) {
  const Warp floppy = [](vec3 p) {
    return p + vec3(0, 0.012F * Ramp(0.18F, 0.3F, glm::length(vec2(p.x, p.z))) * std::cos(3 * std::atan2(p.x, p.z)), 0);
  };
  Mesh flower;
  for (const vec2 petal : Oval(vec2(0.021F), 5)) flower += Bead({petal.x, 0, petal.y}, {0.016, 0.006, 0.016}, 9);
  const vec3 pinned(0.125, 0.032, 0.135);
  Shape shape{Rig::Head};
  shape.Add(
      Worn(Warped(Turned({{0.285, -0.034}, {0.23, -0.008}, {0.16, 0.003}}, 4) + Rim(0.285F, -0.035F, 0.005F), floppy) +
           Turned({{0.176, 0}, {0.166, 0.06}, {0.135, 0.118}, {0.07, 0.148}, {0, 0.154}}, 10)));
  shape.Add(Worn(Ribbon(0.181F) + Placed(Bead({0, 0.005, 0}, {0.011, 0.008, 0.011}, 9), pinned, pinned)), Paint::Trim);
  shape.Add(Worn(Placed(flower, pinned, pinned)), Paint::Accent);
  return shape;
}

constexpr std::uint32_t kWizardBlue = 0x43359E;

Shape WizardHat(const Figure& /*figure*/) {
  constexpr float kFrom = 0.1F;  // The height up the cone where it starts to bend over,
  constexpr float kTip = 0.3F;   // the height of its tip,
  constexpr float kBent = 1.4F;  // and how far over the tip turns, in radians.
  const vec3 over = glm::normalize(vec3(1, 0, -0.2F));
  // The cone's axis turns from the upright faster and faster up it, most where the cone is narrowest.
  const auto turned = [&](float y) {
    return kBent * std::pow(std::clamp((y - kFrom) / (kTip - kFrom), 0.0F, 1.0F), 2.0F);
  };
  // Each ring keeps its place along the axis so bent, and turns with it: on the inside of the bend the cloth is pressed
  // together only by the ring's radius against the bend's. Sheared over instead, a tenth of the cloth up the tip was
  // pressed to a third of its length or less, and its stars with it.
  const Warp droop = [&](vec3 p) {
    constexpr int kSteps = 24;
    constexpr float kStep = (kTip - kFrom) / kSteps;
    vec2 axis(0, std::min(p.y, kFrom));  // Across and up.
    for (int i = 0; i < kSteps && kFrom + static_cast<float>(i) * kStep < p.y; ++i) {
      const float bottom = kFrom + static_cast<float>(i) * kStep;
      const float top = std::min(bottom + kStep, p.y);
      const float angle = turned((bottom + top) / 2);
      axis += (top - bottom) * vec2(std::sin(angle), std::cos(angle));
    }
    const float angle = turned(p.y);
    const float across = glm::dot(p, over);
    const vec3 aside = p - across * over - vec3(0, p.y, 0);
    return axis.x * over + vec3(0, axis.y, 0) + across * (std::cos(angle) * over - vec3(0, std::sin(angle), 0)) + aside;
  };
  // Laid flat before it is bent over: laid out as it is worn, the print was drawn out up the bent tip.
  const Mesh cone =
      LaidAsCone(Turned({{0.177, 0}, {0.155, 0.07}, {0.108, 0.145}, {0.05, 0.225}, {0, kTip}}, 32), {0, kTip, 0});
  Shape shape{Rig::Head};
  shape.Add(Worn(Warped(cone, droop))).Laid = true;
  // A print is wrapped round the head, and would be smeared across anything level.
  shape.Add(Worn(Turned({{0.265, 0}, {0.22, -0.004}, {0.16, 0.002}}, 3)), kWizardBlue);
  shape.Add(Worn(Rim(0.265F, -0.001F, 0.005F) + Ribbon(0.181F) + Bead(droop({0, kTip, 0}), vec3(0.016F))), Paint::Trim);
  return shape;
}

Shape Crown(const Figure& /*figure*/) {
  constexpr int kPoints = 7;
  const auto wall = [](float turn, float height) {
    const float point = std::pow(std::abs(2 * glm::fract(turn * kPoints) - 1), 1.4F);
    const float y = 0.062F + height * (0.045F + 0.055F * point);
    const float radius = 0.134F + 0.28F * (y - 0.062F);
    return vec3(radius * std::sin(2 * kPi * glm::fract(turn)), y, radius * std::cos(2 * kPi * glm::fract(turn)));
  };
  const Mesh band = Sheet(8 * kPoints, 2, [&](float u, float v) { return Vertex{wall(u, v)}; });
  Mesh gold = band + InsideOut(Lifted(band, -0.003F)) + Rim(0.136F, 0.062F, 0.009F) +
              Tube(Trace(8 * kPoints, [&](float t) { return wall(t, 1); }), {.Radius = 0.0035F, .Sides = 5});
  Mesh gems;
  for (int i = 0; i < kPoints; ++i) {
    const float turn = static_cast<float>(i) / kPoints;
    gold += Bead(wall(turn, 1.05F), vec3(0.011F), 9);
    gems += Bead(wall(turn, 0.36F), {0.011, 0.015, 0.011}, 9);
  }
  Shape shape{Rig::Head};
  shape.Add(Worn(gold), Paint::Main, Surface::Metal);
  shape.Add(Worn(gems), Paint::Accent, Surface::Glossy);
  return shape;
}

}  // namespace

std::vector<Design> Hats() {
  return {
      {"hat-0070-cap",
       "For the game, or for the hair you did not do.",
       BallCap,
       {{"Star Cap", 0x2F6BDF, 0xF2564D, 0xFFFFFF}}},
      {"hat-0071-beanie", "Chunky ribs and a bobble.", Beanie, {{"Bobble Hat", 0xF2A93B, 0xE0902A, 0xFAF7F0}}},
      {"hat-0072-bucket",
       "Festival season never ends.",
       Bucket,
       {{"Bucket Hat", 0x5CC79A, 0xFFFFFF, 0, Pattern::Gingham}}},
      {"hat-0073-sun", "Your own patch of shade.", SunHat, {{"Sun Hat", 0xEBCB8B, 0xF2647C, 0xFFFFFF}}},
      {"hat-0074-wizard",
       "Spells sold separately.",
       WizardHat,
       {{"Wizard Hat", kWizardBlue, 0xFFD45E, 0xFFFFFF, Pattern::Stars}}},
      {"hat-0075-crown", "Heavy is the head, but only a little.", Crown, {{"Golden Crown", 0xFFC845, 0, 0xE5304F}}},
  };
}

}  // namespace Kivos::Pack
