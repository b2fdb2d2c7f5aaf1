/*
 * Cuts shirts to a given figure and lists their builders as designs. A builder makes a Top from
 * its measurements, starts a Shape with the skin it hides and the main cloth, then lays edges,
 * panels and patches on the same Body in other paints. Nothing is cut until a builder is called
 * with a figure.
 */
#include "pack/art/wardrobe/design.h"
#include "pack/art/wardrobe/tailor.h"

namespace Kivos::Pack {
namespace {

constexpr Hem kNeckBand = {.Width = 0.014F, .Lift = 0.003F};

/// The cloth with a plain hem; neck and cuffs are the caller's.
Shape Hemmed(const Top& top) {
  // Asks the Top, not its Body, because a sleeve that ends above the elbow must hide less skin: a
  // tee's 0.13 sleeve hides the arm only as far as 0.104.
  Shape shape{.Covers = top.Covers()};
  shape.Add(top.Body.Fabric() + top.Body.Edge(top.Bottom));
  return shape;
}

Shape Tee(const Figure& figure, const Outline& print) {
  const Top top(figure, {});
  Shape shape = Hemmed(top);
  shape.Add(top.Body.Edge(top.Neckline, kNeckBand) + top.Body.Edge(top.Cuffs, {.Lift = 0.0025F}), Paint::Trim);
  if (!print.empty()) shape.Add(Patch(top.Body.Form(), print, {{0, 1.06}, 0.0014F}), Paint::Accent);
  return shape;
}

Shape LongSleeve(const Figure& figure) {
  const Top top(figure, {.Sleeve = 0.385F, .Neck = 1.17F});
  Shape shape = Hemmed(top);
  shape.Add(top.Body.Edge(top.Neckline, kNeckBand) + top.Body.Edge(top.Cuffs, {.Width = 0.022F}), Paint::Trim);
  return shape;
}

Shape Tank(const Figure& figure) {
  // Without a sleeve, Cuffs are the armholes, so the same binding finishes them.
  const Top top(figure, {.Sleeve = 0, .Neck = 1.14F});
  const Hem binding = {.Width = 0.009F};
  Shape shape = Hemmed(top);
  shape.Add(top.Body.Edge(top.Neckline, binding) + top.Body.Edge(top.Cuffs, binding), Paint::Trim);
  // Each panel keeps the cloth between two heights: 2.5 cm of accent, then 1.3 cm of trim, with
  // 1.2 cm of plain cloth between them.
  shape.Add(top.Body.Panel({Above(1.005F), Below(1.03F)}), Paint::Accent);
  shape.Add(top.Body.Panel({Above(0.98F), Below(0.993F)}), Paint::Trim);
  return shape;
}

Shape CropTop(const Figure& figure) {
  // The male body's arms draw its sides in further than the female's, whose bust holds the crop top off her flanks;
  // given the room too, the female's bent its hems at the sides with the arms up.
  const float underarm = figure.IsFemale() ? 0 : 0.006F;
  const Top top(figure,
                {.Sleeve = 0.11F, .Hem = 0.935F, .Neck = 1.15F, .Fitted = true, .Puff = 0.014F, .Underarm = underarm});
  const Hem band = {.Width = 0.011F, .Lift = 0.0025F};
  Shape shape{.Covers = top.Covers()};
  // Not begun with Hemmed(), which joins the bottom edge to the main cloth; here that edge is
  // trim.
  shape.Add(top.Body.Fabric());
  // CuffEdge() sets the lining that the fitted band of a puffed sleeve needs; Body.Edge() alone
  // would not.
  shape.Add(top.Body.Edge(top.Neckline, band) + top.CuffEdge(band) + top.Body.Edge(top.Bottom, {.Width = 0.022F}),
            Paint::Trim);
  return shape;
}

Mesh Collar(const Top& top) {
  // The points are offsets from (0.037, 1.177), so the inner corner stops about 3 mm from the
  // middle and the pair leaves a gap at the throat. That place does not follow the cut's Neck: a
  // much lower neckline would leave the flaps behind.
  const Outline flap = Softened({{-0.034, -0.004}, {0.002, -0.034}, {0.036, 0.014}, {0.02, 0.034}}, 0.006F);
  return top.Body.Edge(top.Neckline, {.Width = 0.024F, .Lift = 0.0065F}) +
         Paired(Patch(top.Body.Form(), flap, {{0.037, 1.177}, 0.0075F}));
}

Shape Polo(const Figure& figure) {
  const Top top(figure, {.Neck = 1.175F, .Vee = true});
  Shape shape = Hemmed(top);
  shape.Add(Collar(top) + top.Body.Edge(top.Cuffs, {.Width = 0.018F, .Lift = 0.0025F}), Paint::Trim);
  shape.Add(Darker(Patch(top.Body.Form(), RoundedRectangle({0.012, 0.042}, 0.002F, 0.006F), {{0, 1.13}}), 0.9F));
  shape.Add(top.Body.Buttons({{0, 1.142}, {0, 1.11}}, 0.005F, 0.003F), Paint::Trim, Surface::Glossy);
  shape.Add(Patch(top.Body.Form(), Star(0.016F), {{0.072, 1.095}, 0.0014F}), Paint::Accent);
  return shape;
}

// The builder keeps its own copy of the sleeve length, since it runs after this call has returned.
auto ButtonUp(float sleeve) {
  return [sleeve](const Figure& figure) {
    const Top top(figure, {.Sleeve = sleeve, .Hem = 0.79F, .Neck = 1.17F, .Vee = true});
    const Cloth& cloth = top.Body;
    Shape shape = Hemmed(top);
    shape.Add(Darker(Collar(top), 0.9F) + cloth.Edge(top.Cuffs, {.Width = 0.03F, .Lift = 0.004F}));
    shape.Add(Patch(cloth.Form(), RoundedRectangle({0.025, 0.027}, 0.003F, 0.014F), {{0.068, 1.07}}));
    const Field front = [](vec3 p) { return -p.z; };
    // The seam runs where x is 0.012 and its pair where x is -0.012, edging a strip 2.4 cm wide
    // for the buttons. Without the limit to the front, both would run down the back too.
    shape.Add(Darker(Paired(cloth.Seam([](vec3 p) { return p.x - 0.012F; }, {front})), 0.6F));
    shape.Add(cloth.Buttons({{0, 1.13}, {0, 1.06}, {0, 0.99}, {0, 0.92}, {0, 0.85}}, 0.006F), 0xFAF6EE,
              Surface::Glossy);
    return shape;
  };
}

}  // namespace

std::vector<Design> Shirts() {
  return {
      {"shirt-0010-starTee",
       "A ringer tee with a star on the chest.",
       [](const Figure& figure) { return Tee(figure, Star(0.052F)); },
       {{"Star Tee", 0xFAF7F0, 0xF2564D, 0xFFB92E}, {"Midnight Star Tee", 0x2A2F45, 0xFFC845, 0xFFC845}},
       1},
      {"shirt-0014-heartTee",
       "Wear your heart a little left of your sleeve.",
       [](const Figure& figure) { return Tee(figure, Heart(0.044F)); },
       {{"Heart Tee", 0xFFC2D1, 0xFFFFFF, 0xEE3F63}},
       1},
      {"shirt-0015-breton",
       "Long sleeves and sea air.",
       LongSleeve,
       {{"Sailor Stripes", 0xFAF7F0, 0x27407A, 0, Pattern::Stripes},
        {"Honey Stripes", 0xFFC845, 0x7A4A2B, 0, Pattern::Stripes}},
       1},
      {"shirt-0016-tank", "For the hottest day of the year.", Tank, {{"Sunset Tank", 0x2FBFB0, 0xFFFFFF, 0xFF9147}}, 1},
      {"shirt-0017-crop",
       "Short, sweet and puffed at the shoulders.",
       CropTop,
       {{"Picnic Top", 0xFFFFFF, 0xF2647C, 0, Pattern::Gingham}, {"Lemon Top", 0xFFE27A, 0xFFFFFF}},
       1},
      {"shirt-0018-polo", "Smart enough for lunch.", Polo, {{"Club Polo", 0x2E9E6B, 0xFAF7F0, 0xFFD45E}}, 1},
      {"shirt-0019-flannel",
       "Brushed cotton, with the sleeves rolled.",
       ButtonUp(0.24F),
       {{"Cabin Flannel", 0xD8453E, 0x2B2230, 0xFFE3B0, Pattern::Plaid}},
       1},
      {"shirt-0020-holiday",
       "Out of office until further notice.",
       ButtonUp(0.14F),
       {{"Island Shirt", 0x1E9BC4, 0xFFF6E8, 0xFFC845, Pattern::Floral}},
       1},
  };
}

}  // namespace Kivos::Pack
