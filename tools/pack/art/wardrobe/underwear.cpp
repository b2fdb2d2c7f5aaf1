/*
 * Cuts boxers, briefs and a sports bra that lie close to the skin and follow it with the Snug rig.
 * Boxers come from the Legs block, briefs from a cloth of their own, and the bra takes only its
 * outlines from a Top.
 */
#include "pack/art/wardrobe/design.h"
#include "pack/art/wardrobe/tailor.h"

namespace Kivos::Pack {
namespace {

// Underwear is worn under everything and never deformed, so it keeps within four millimetres of the skin.
constexpr float kEase = 0.0025F;

Shape Boxers(const Figure& figure) {
  // An Ease under 0.005 also makes Legs cut its cloth to the finer tolerance of 0.0009.
  const Legs legs(figure, {.Hem = 0.6F, .Waist = 0.85F, .Ease = kEase});
  Shape shape{.Follows = Rig::Snug, .Covers = legs.Body.Covers(0.012F)};
  shape.Add(legs.Body.Fabric());
  // The lift adds to the ease: 2.5 + 1.2 = 3.7 mm at the waist, inside the four allowed.
  shape.Add(
      legs.Body.Edge(legs.Waist, {.Width = 0.026F, .Lift = 0.0012F}) + legs.Body.Edge(legs.Cuffs, {.Lift = 0.001F}),
      Paint::Trim);
  return shape;
}

Shape Briefs(const Figure& figure) {
  const Field waist = [](vec3 p) { return p.y - 0.85F + 0.06F * p.z; };
  // The leg opening climbs towards the sides: 0.64 in the middle, 0.685 where x is 0.15. Legs
  // could not give this, as its cuffs are level.
  const Field legs = [](vec3 p) { return 0.64F + 0.3F * std::abs(p.x) - p.y; };
  const Cloth cloth(figure, [&figure](vec3 p) { return figure.TorsoAndLegs(p) - kEase; },
                    {{-0.2, 0.6, -0.15}, {0.2, 0.9, 0.15}}, {waist, legs}, {.Tolerance = 0.0009F});
  Shape shape{.Follows = Rig::Snug, .Covers = cloth.Covers(0.012F)};
  shape.Add(cloth.Fabric());
  shape.Add(cloth.Edge(waist, {.Width = 0.02F, .Lift = 0.0012F}) + cloth.Edge(legs, {.Width = 0.007F, .Lift = 0.001F}),
            Paint::Trim);
  return shape;
}

Shape SportsBra(const Figure& figure) {
  // Lends its neckline, armholes and bottom only. Its own Body stands 6 to 8 mm off the skin, too
  // far for underwear.
  const Top cuts(figure, {.Sleeve = 0, .Hem = 0.975F, .Neck = 1.125F});
  const Field form = [&figure](vec3 p) {
    // The root of the arm is blended in so that the cloth clears it at the armholes.
    return Blend(figure.Torso(p, 0.1F), Clip(figure.Arm(p), ToArm(p).x, 0.03F), 0.03F) - 0.0035F;
  };
  const Cloth cloth(figure, form, {{-0.24, 0.92, -0.15}, {0.24, 1.3, 0.16}}, {cuts.Neckline, cuts.Cuffs, cuts.Bottom},
                    {.Tolerance = 0.0009F});
  const Hem binding = {.Width = 0.007F, .Lift = 0.0012F};
  Shape shape{.Follows = Rig::Snug, .Covers = cloth.Covers(0.014F)};
  shape.Add(cloth.Fabric());
  shape.Add(
      cloth.Edge(cuts.Bottom, {.Width = 0.022F}) + cloth.Edge(cuts.Neckline, binding) + cloth.Edge(cuts.Cuffs, binding),
      Paint::Trim);
  return shape;
}

}  // namespace

std::vector<Design> Underwear() {
  return {
      {"underwearBottom-0001-boxers", "Soft, snug and always there.", Boxers, {{"Boxers", 0x3F6FC9, 0xF6F3EE}}},
      {"underwearBottom-0002-panties", "Everyday cotton briefs.", Briefs, {{"Briefs", 0x8F7BE0, 0xF6F3EE}}},
      {"underwearTop-0003-bra",
       "Ready for a run, or for anything over it.",
       SportsBra,
       {{"Sports Bra", 0x8F7BE0, 0xF6F3EE}}},
  };
}

}  // namespace Kivos::Pack
