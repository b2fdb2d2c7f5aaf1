/*
 * Cuts trousers and shorts to a given figure and lists them as designs. A builder makes Legs from
 * a hem, a waist and a curve of slack, lets Begun() start the Shape with the fabric, then adds
 * pockets, stripes and edges measured on that same cloth. The two long cuts with loose hems also
 * carry a morph that spreads them over shoes.
 */
#include "pack/art/wardrobe/design.h"
#include "pack/art/wardrobe/tailor.h"

namespace Kivos::Pack {
namespace {

constexpr Hem kWaistband = {.Width = 0.024F, .Lift = 0.002F};

// Each pair is a height and the room added there, on top of the cut's Ease: at 0.1 the cloth
// stands about 0.017 + 0.008 = 0.025 off the leg. The room is down to nothing at 0.72, which
// leaves the hips to Ease alone.
const Curve kStraight = {{0.1, 0.017}, {0.33, 0.006}, {0.43, 0.01}, {0.62, 0.002}, {0.72, 0}};
const Curve kWide = {{0.1, 0.036}, {0.33, 0.018}, {0.43, 0.018}, {0.62, 0.005}, {0.74, 0}};
// Starts below zero to draw the cuff in, then lets the leg swell to 14 mm of room within 5 cm.
const Curve kTapered = {{0.165, -0.001}, {0.215, 0.014}, {0.33, 0.009}, {0.43, 0.014}, {0.62, 0.005}, {0.74, 0}};
const Curve kShorts = {{0.48, 0.017}, {0.62, 0.006}, {0.74, 0}};

/// Lets the cuffs out and lifts their fronts, so that they rest on a shoe.
vec3 OverShoes(vec3 p) {
  // Nothing moves above 0.32, and the full shift is reached at 0.1; at 0.21 it is half.
  const float share = Ramp(0.32F, 0.1F, p.y);
  const vec3 axis = LegAxis(p.y);
  // LegAxis() gives one leg's axis, so its x takes the sign of the point's own side.
  const vec3 out = p - vec3(std::copysign(axis.x, p.x), axis.y, axis.z);
  // At full share the cloth moves 7 mm outwards and 4 mm forwards. Only what lies in front of the
  // axis is lifted, by 0.22 of its distance: 11 mm at 5 cm.
  return p + share * (glm::normalize(out) * 0.007F + vec3(0, 0.22F * std::max(out.z, 0.0F), 0.004F));
}

Shape Begun(const Legs& legs) {
  Shape shape{.Covers = legs.Body.Covers(0.03F)};
  shape.Add(legs.Body.Fabric());
  return shape;
}

/// The fly, the pockets, the side seams and the button of a pair of jeans.
void AddFivePockets(Shape& shape, const Legs& legs, Paint stitching) {
  // The heights below are fixed to suit the default Waist of 0.875. A cut with another waist would
  // move the band but not the button, fly or stitching.
  const Cloth& cloth = legs.Body;
  const Section thread = {.Radius = 0.0013F, .Sides = 4};
  const Outline pocket =
      Softened({{0.03, 0.028}, {-0.03, 0.028}, {-0.028, -0.02}, {0, -0.034}, {0.028, -0.02}}, 0.005F);
  shape.Add(cloth.Edge(legs.Waist, kWaistband) +
            Darker(Paired(Patch(cloth.Form(), pocket, {{0.064, 0.775}, 0.0025F, -1})), 0.88F));
  const Mesh stitches = Paired(Tube(Drawn(cloth.Form(), {{0.07, 0.846}, {0.085, 0.812}, {0.128, 0.803}}, 8), thread));
  // Most tops hide all but the end of the fly, which in bright thread would look like a loose end.
  shape.Add(Darker(Tube(Drawn(cloth.Form(), {{0, 0.845}, {0, 0.76}}, 6), thread), 0.55F));
  // Thread in the main paint would vanish into the cloth, so it is darkened; any other paint keeps
  // its full colour.
  shape.Add(Darker(stitches, stitching == Paint::Main ? 0.55F : 1), stitching);
  // BehindLeg is zero on the inner side of the leg as well, so InsideLeg keeps the seam to the
  // outer one.
  shape.Add(Darker(cloth.Seam(BehindLeg, {InsideLeg})));
  shape.Add(cloth.Buttons({{0, 0.857}}, 0.0065F, 0.001F), 0xD9A85B, Surface::Metal);
}

Mesh SideStripe(const Legs& legs, float from, float to) {
  // Both limits are distances behind the side line, negative in front of it, and `from` must be
  // the smaller. From -0.016 to -0.005 gives an 11 mm stripe just in front of the side.
  return legs.Body.Panel({InsideLeg, Grown(BehindLeg, to), Outside(Grown(BehindLeg, from))});
}

Mesh Drawstring(const Legs& legs) {
  // The path lies 2 mm off the cloth and the string's radius is 2.6 mm, so it sinks in slightly
  // instead of floating.
  const Path string = Drawn(Grown(legs.Body.Form(), 0.002F), {{0.004, 0.858}, {0.016, 0.835}, {0.018, 0.8}}, 5);
  return Paired(Tube(string, {.Radius = 0.0026F, .Sides = 6}));
}

Shape Jeans(const Figure& figure) {
  const Legs legs(figure, {.Slack = kStraight});
  Shape shape = Begun(legs);
  AddFivePockets(shape, legs, Paint::Accent);
  shape.Add(legs.Body.Edge(legs.Cuffs, {.Width = 0.032F, .Lift = 0.004F}), Paint::Trim);
  shape.AddMorph("pants_geo_over", OverShoes);
  return shape;
}

Shape WideLegs(const Figure& figure) {
  const Legs legs(figure, {.Slack = kWide});
  Shape shape = Begun(legs);
  shape.Add(legs.Body.Edge(legs.Cuffs));
  shape.Add(Darker(legs.Body.Edge(legs.Waist, kWaistband), 0.8F));
  shape.AddMorph("pants_geo_over", OverShoes);
  return shape;
}

Shape Cargo(const Figure& figure) {
  const Legs legs(figure, {.Hem = 0.125F, .Slack = kTapered});
  const auto pocket = [&](float bottom, float top, float height) {
    const Field solid = [&, bottom, top, height](vec3 p) {
      const float patch = Clip(std::abs(p.z) - 0.04F, std::max(bottom - p.y, p.y - top), 0.012F);
      // What remains is a slab within `height` of the cloth's surface, on the outer side of one
      // leg; Paired() supplies the other.
      return Clip(Clip(std::abs(legs.Body.Form()(p)) - height, patch, 0.006F), 0.11F - p.x, 0.005F);
    };
    // The box must hold the whole pocket: one reaching below 0.45 or above 0.7 would be cut off.
    const Mesh whole = Sculpt(solid, {{0.1, 0.45, -0.06}, {0.22, 0.7, 0.06}}, {.Cell = 0.004F, .Tolerance = 0.001F});
    // Drops the half buried in the leg, but keeps the walls to 2 mm under the cloth so that no gap
    // shows round them.
    return Paired(Within(whole, {Outside(Grown(legs.Body.Form(), -0.002F))}));
  };
  Shape shape = Begun(legs);
  AddFivePockets(shape, legs, Paint::Main);
  // The flap overlaps the pocket by 8 mm, from 0.592 to 0.6, and stands 4 mm further out, so it
  // lies over the pocket's top.
  shape.Add(Darker(pocket(0.51F, 0.6F, 0.008F), 0.88F) + Darker(pocket(0.592F, 0.622F, 0.012F)));
  shape.Add(Darker(legs.Body.Edge(legs.Cuffs, {.Width = 0.03F, .Ribbed = true})));
  return shape;
}

Shape Joggers(const Figure& figure) {
  const Legs legs(figure, {.Hem = 0.125F, .Slack = kTapered});
  const Hem rib = {.Width = 0.03F, .Ribbed = true};
  Shape shape = Begun(legs);
  shape.Add(Darker(legs.Body.Edge(legs.Cuffs, rib) + legs.Body.Edge(legs.Waist, rib), 0.85F));
  shape.Add(SideStripe(legs, -0.016F, -0.005F) + SideStripe(legs, 0.005F, 0.016F) + Drawstring(legs), Paint::Trim);
  return shape;
}

Shape Leggings(const Figure& figure) {
  const Legs legs(figure, {.Hem = 0.122F, .Waist = 0.89F, .Slack = {{0.45, -0.002}, {0.58, 0}}});
  Shape shape = Begun(legs);
  // Leggings lie on the skin everywhere, and move as it does.
  for (Piece& piece : shape.Pieces) piece.Follows = Rig::Snug;
  // Pieces already added keep the rig they were given, hence the loop; this sets it for the edges
  // added next.
  shape.Follows = Rig::Snug;
  shape.Add(legs.Body.Edge(legs.Cuffs, {.Lift = 0.001F}) + legs.Body.Edge(legs.Waist, kWaistband), Paint::Accent);
  return shape;
}

Shape CutOffs(const Figure& figure) {
  const Legs legs(figure, {.Hem = 0.565F, .Slack = kShorts});
  Shape shape = Begun(legs);
  AddFivePockets(shape, legs, Paint::Accent);
  shape.Add(legs.Body.Edge(legs.Cuffs, {.Width = 0.024F, .Lift = 0.004F}), Paint::Trim);
  return shape;
}

Shape BoardShorts(const Figure& figure) {
  const Legs legs(figure, {.Hem = 0.49F, .Slack = kShorts});
  Shape shape = Begun(legs);
  shape.Add(legs.Body.Edge(legs.Cuffs) + legs.Body.Edge(legs.Waist, kWaistband) + SideStripe(legs, -0.008F, 0.008F) +
                Drawstring(legs),
            Paint::Trim);
  return shape;
}

}  // namespace

// Keep Fit in step with the builder: the designs marked Blend are those whose builders add the
// "pants_geo_over" morph.
std::vector<Design> Trousers() {
  return {
      {.Name = "pants-0021-jeans",
       .Description = "Straight legs, turned up once.",
       .Build = Jeans,
       .Colourways = {{"Blue Jeans", 0x41699F, 0xA9C3E3, 0xE0A64E, Pattern::Denim},
                      {"Black Jeans", 0x30323B, 0x6C707C, 0x8D919C, Pattern::Denim}},
       .Fit = ShoeFit::Blend},
      {.Name = "pants-0022-joggers",
       .Description = "Two stripes make you faster.",
       .Build = Joggers,
       .Colourways = {{"Navy Joggers", 0x2C3763, 0xFFFFFF}, {"Cherry Joggers", 0xD63A45, 0xFFFFFF}},
       .Fit = ShoeFit::Simulated},
      {.Name = "pants-0023-floralGreenTessaro",
       .Description = "Wide legs in full bloom.",
       .Build = WideLegs,
       .Colourways = {{"Garden Trousers", 0x2E7D5B, 0xFFF1E0, 0xFFB84D, Pattern::Floral}},
       .Fit = ShoeFit::Blend},
      {.Name = "pants-0024-cargo",
       .Description = "A pocket for everything.",
       .Build = Cargo,
       .Colourways = {{"Sand Cargos", 0xCDB083}, {"Forest Cargos", 0x7C8A56, 0x4A5A38, 0xB3A877, Pattern::Camouflage}},
       .Fit = ShoeFit::Simulated},
      {.Name = "pants-0025-leggings",
       .Description = "The night sky, with stretch.",
       .Build = Leggings,
       .Colourways = {{"Starry Leggings", 0x2B2560, 0xFFE08A, 0xA48CF5, Pattern::Stars}},
       .Fit = ShoeFit::Simulated},
      {"shorts-0027-cutOffs",
       "Last year's jeans, improved.",
       CutOffs,
       {{"Denim Shorts", 0x6C9AD1, 0xC9DBF0, 0xE0A64E, Pattern::Denim}}},
      {"shorts-0028-board",
       "Dry by the time you reach the ice-cream van.",
       BoardShorts,
       {{"Coral Board Shorts", 0xFF6F61, 0xFFFFFF, 0xFFD45E, Pattern::Floral}, {"Court Shorts", 0x2F6BDF, 0xFFFFFF}}},
  };
}

}  // namespace Kivos::Pack
