#include "pack/art/wardrobe/design.h"
#include "pack/art/wardrobe/tailor.h"

namespace Kivos::Pack {
namespace {

constexpr float kWrist = 0.395F;
constexpr Hem kRib = {.Width = 0.03F, .Lift = 0.002F, .Ribbed = true};
constexpr Hem kFacing = {.Width = 0.018F, .Lift = 0.003F};
/// The edge of the cloth's triangles round the armpits of the jackets with a seam along the sleeve.
constexpr float kArmpit = 0.012F;

float BehindChest(vec3 p) {
  return -p.z;
}

Shape Begun(const Top& top) {
  // An open front shows a good way in under its edges.
  Shape shape{.Covers = top.Body.Covers(0.035F)};
  shape.Add(top.Body.Fabric());
  return shape;
}

Mesh Ribbing(const Top& top) {
  return top.Body.Edge(top.Cuffs, kRib) + top.Body.Edge(top.Bottom, kRib);
}

Mesh Zip(const Top& top) {
  const vec3 pull = SeenAt(top.Body.Form(), {0, 1.15}) + vec3(0, 0, 0.005);
  return top.Body.Seam([](vec3 p) { return p.x; }, {BehindChest}, 0.0042F) + Bead(pull, {0.006, 0.014, 0.004}, 8);
}

/// A hood that lies on the shoulders: a roll round the neck that widens into a pouch behind it.
Mesh Hood(const Figure& figure, float gap) {
  const float wide = figure.NeckRadius + 0.04F;
  // The man's neckline sits a centimetre higher at the sides and back, and the hood with it, so that the necklines
  // under it stay under it.
  const float lift = figure.IsFemale() ? 0 : 0.01F;
  const float back = -figure.Draped.Back(1.15F + lift) - 0.022F;
  const float front = figure.Draped.Front(1.17F + lift) + 0.02F;
  const Path roll = Spline({{gap, 1.172F, front},
                            {wide * 0.9F, 1.205F + lift, 0.05},
                            {wide * 1.15F, 1.222F + lift, -0.025},
                            {wide * 0.85F, 1.218F + lift, back - 0.006F},
                            {0, 1.208F + lift, back - 0.026F}},
                           10);
  const Field solid = [=](vec3 p) {
    float distance = 1;
    for (std::size_t i = 1; i < roll.size(); ++i) {
      const float radius = 0.012F + 0.0016F * static_cast<float>(i);
      distance = std::min(distance, Limb(Left(p), roll[i - 1], roll[i], radius - 0.0016F, radius));
    }
    return Blend(distance, Ellipsoid(p, {0, 1.152F + lift, back - 0.006F}, {0.112, 0.088, 0.042}), 0.025F);
  };
  const Mesh hood =
      Sculpt(solid, {{-0.2, 1.05F + lift, -0.22}, {0.2, 1.32F + lift, 0.16}}, {.Edge = 0.026F, .Tolerance = 0.0013F});
  return Occluded(hood, [&](vec3 p) { return std::min(solid(p), figure.Torso(p, 1) - 0.016F); }, 0.025F, vec3(0.55F));
}

Mesh Drawstrings(const Top& top, float x) {
  const Path string = Drawn(Grown(top.Body.Form(), 0.004F), {{x, 1.175}, {x + 0.006F, 1.12}, {x + 0.003F, 1.06}}, 6);
  return Paired(Tube(string, {.Radius = 0.003F, .Sides = 6}) + Bead(string.back(), {0.0052, 0.009, 0.0052}, 8));
}

Shape Pullover(const Figure& figure) {
  const Top top(figure, {.Layer = 2, .Sleeve = kWrist, .Hem = 0.785F, .Gathered = true});
  const Outline pouch = Softened(
      {{0.056, 0.042}, {-0.056, 0.042}, {-0.088, -0.015}, {-0.084, -0.04}, {0.084, -0.04}, {0.088, -0.015}}, 0.008F);
  Shape shape = Begun(top);
  shape.Add(Darker(Ribbing(top), 0.88F) + top.Body.Edge(top.Neckline) + Hood(figure, 0.004F));
  shape.Add(Darker(Patch(top.Body.Form(), pouch, {{0, 0.885}, 0.005F}), 0.78F));
  shape.Add(Drawstrings(top, 0.024F), Paint::Trim);
  return shape;
}

Shape ZipHoodie(const Figure& figure) {
  const Top top(figure, {.Layer = 2, .Sleeve = kWrist, .Hem = 0.785F, .Gap = 0.034F, .Gathered = true});
  const Outline pocket =
      Softened({{0.006, 0.04}, {-0.026, 0.04}, {-0.022, -0.034}, {0.034, -0.034}, {0.034, -0.01}}, 0.007F);
  Shape shape = Begun(top);
  shape.Add(Darker(Ribbing(top), 0.88F) + top.Body.Edge(top.Neckline, kFacing) + Hood(figure, 0.046F));
  shape.Add(Darker(Paired(Patch(top.Body.Form(), pocket, {{0.092, 0.88}, 0.004F})), 0.78F));
  shape.Add(top.Body.Edge(top.Opening, {.Width = 0.008F, .Lift = 0.0032F}) + Drawstrings(top, 0.058F), Paint::Trim);
  return shape;
}

Shape Sweater(const Figure& figure) {
  const Top top(figure, {.Layer = 2, .Sleeve = kWrist, .Hem = 0.785F, .Neck = 1.2F, .Gathered = true});
  Shape shape = Begun(top);
  shape.Add(Ribbing(top) + top.Body.Edge(top.Neckline, {.Width = 0.022F, .Lift = 0.005F, .Ribbed = true}), Paint::Trim);
  return shape;
}

Shape Cardigan(const Figure& figure) {
  const Top top(
      figure,
      {.Layer = 2, .Sleeve = kWrist, .Hem = 0.775F, .Neck = 1.06F, .Vee = true, .Gap = 0.026F, .Gathered = true});
  const Hem band = {.Width = 0.021F, .Lift = 0.0035F};
  Shape shape = Begun(top);
  shape.Add(Ribbing(top) + top.Body.Edge(top.Neckline, band) + top.Body.Edge(top.Opening, band), Paint::Trim);
  shape.Add(Darker(
      Paired(Patch(top.Body.Form(), RoundedRectangle({0.028, 0.028}, 0.003F, 0.012F), {{0.1, 0.86}, 0.004F})), 0.78F));
  shape.Add(top.Body.Buttons({{0.039, 1.02}, {0.043, 0.94}, {0.047, 0.86}}, 0.0075F, 0.004F), Paint::Accent,
            Surface::Glossy);
  return shape;
}

Shape Varsity(const Figure& figure) {
  const Top top(figure,
                {.Layer = 3, .Sleeve = kWrist, .Hem = 0.775F, .Gap = 0.042F, .Gathered = true, .Armpit = kArmpit});
  const Cloth& cloth = top.Body;
  auto [sleeves, body] = Split(cloth.Fabric(), OnSleeve);
  // Its armpit smoothed from 5 mm behind the side, not 8, its seam folds over 9 pixels in the cheer, not 13, and the
  // island shirt's short sleeve under it is drawn out through it over 28 vertices as the arm hangs, not 30 (of 30).
  // Smoothed along its seam as well, and from 6 cm behind the side within 6 mm of it, its seam runs out under the arm
  // in the cheer without the tooth of the sleeve's cloth that sank below the piping, and folds there over 1 pixel from
  // the front, not 9. Along the seam alone, it folded over 15; within 1 cm of it, the island shirt was drawn out
  // through it over 32 vertices as the arm hung (of 30); from 3 cm behind, the woman's seam still came to a V of 46
  // degrees under the arm, 4 cm behind the side (see `PackArt.SleeveSeamsRunAsOneLineAsTheArmsMove`).
  // The woman's cloth, held to that seam within 2.5 cm of it, no longer passes it under her arms in the cheer: her
  // left seam end comes to a clean point from the front, not a ragged V, and her right one loses its step. The man's
  // seam ends, clean without it, are left as they are.
  Shape shape{.Covers = cloth.Covers(0.04F),
              .Armpit = kArmpit,
              .ArmpitBehind = 0.005F,
              .ArmpitSeamBehind = 0.06F,
              .ArmpitSeamHeld = figure.IsFemale() ? 0.025F : 0};
  shape.Add(body + cloth.Edge(top.Opening, kFacing));
  // Weighed apart from the body, the sleeves tore from it at the front of the armpits as the arms went up.
  shape.Add(sleeves, Paint::Trim).Joined = true;
  shape.Add(Paired(Tube(Drawn(cloth.Form(), {{0.1, 0.92}, {0.125, 0.855}}, 4), {.Radius = 0.005F, .Sides = 6})),
            Paint::Trim);
  shape.Add(Darker(Ribbing(top) + cloth.Edge(top.Neckline, {.Width = 0.024F, .Lift = 0.005F, .Ribbed = true}), 0.6F));
  shape.Add(Darker(cloth.Seam(OnSleeve, {}, 0.0025F), 0.6F)).Along = OnSleeve;
  shape.Add(
      Patch(cloth.Form(), Star(0.029F), {{0.098, 1.09}}) + Patch(cloth.Form(), Star(0.08F), {{0, 1.03}, 0.003F, -1}),
      Paint::Accent);
  shape.Add(cloth.Buttons({{-0.052, 1.12}, {-0.054, 1.03}, {-0.061, 0.94}, {-0.068, 0.85}}, 0.006F, 0.003F),
            Paint::Trim, Surface::Glossy);
  return shape;
}

Shape Trucker(const Figure& figure) {
  const Top top(figure, {.Layer = 3, .Sleeve = 0.39F, .Hem = 0.8F, .Gap = 0.04F, .Armpit = kArmpit});
  const Cloth& cloth = top.Body;
  const Hem band = {.Width = 0.03F, .Lift = 0.0025F};
  const Outline collar =
      Softened({{-0.026, 0.012}, {-0.022, -0.014}, {0.022, -0.034}, {0.038, 0.026}, {0.006, 0.042}}, 0.007F);
  const Outline pocket =
      Softened({{0.025, 0.024}, {-0.025, 0.024}, {-0.024, -0.018}, {0, -0.03}, {0.024, -0.018}}, 0.005F);
  Shape shape = Begun(top);
  shape.Armpit = kArmpit;
  // Its slivers welded within 3.6 mm, not 4. At the side below the armpit, where the arm's share rises by 0.025 a
  // millimetre across the sleeve seam, a vertex 3.8 mm below the seam moved as one with the seam beside it, which so
  // took 0.48 of the arm between 0.57 and 0.51 along the seam on either side: as the arms went up the seam turned over
  // there, and its piping showed as a dark notch at the outline from the front and a dark point from the side. Welded
  // within 3.2 mm, the seam folded over 27 pixels in the cheer. Its armpit is smoothed as much out to 2 cm in front of
  // the side (the varsity 1.2 cm): so its seam folds over 15 pixels in the cheer, where the old weld folded it over
  // 18 out to 2.5 cm. With the closer weld out to 2.5 cm it folds over 12, but the breton and flannel shirts under it
  // show at its front in the hero pose over 5 pixels (of 4). Smoothed further back under the arm, it let the island
  // shirt under it through.
  // Its cloth is not cut the same on both sides, nor are the slivers that its seams leave, and so neither is what the
  // weld joins. Along the seam under the left armpit the arm's share rose from 0.57 to 0.64 within 4 mm, 1 cm behind
  // the side, where the rounds end, and fell to 0.49 a centimetre in front of it: the seam turned over there as the
  // arms went up, into a dark notch of its piping at the outline from the front, over 4 pixels (2 with the old weld),
  // while under the right one it ran clean. Smoothed along the seam as well, and from 6 cm behind the side within
  // 6 mm of it, as the varsity is, the share runs 0.56, 0.60, 0.56, 0.51 there, both ends of the seam are clean from
  // the front and the side, and the seam folds in the cheer over 11 pixels from the front, not 15, and over 28 from
  // the four sides, not 37 (the woman's 20, not 26).
  shape.ArmpitFront = 0.02F;
  shape.ArmpitWelded = 0.3F;
  shape.ArmpitSeamBehind = 0.06F;
  shape.Add(cloth.Edge(top.Opening, kFacing) + cloth.Edge(top.Bottom, band) + cloth.Edge(top.Cuffs, band));
  shape.Add(Darker(Paired(Patch(cloth.Form(), pocket, {{0.096, 1.05}, 0.004F})), 0.8F));
  shape.Add(Darker(cloth.Seam(OnSleeve), 0.8F)).Along = OnSleeve;
  shape.Add(cloth.Edge(top.Neckline, {.Width = 0.03F, .Lift = 0.008F}) +
                Paired(Patch(cloth.Form(), collar, {{0.066, 1.18}, 0.009F})),
            Paint::Trim);
  shape.Add(cloth.Seam(Above(1.105F), {Outside(OnSleeve)}, 0.0012F), Paint::Accent);
  shape.Add(Paired(cloth.Buttons({{0.096, 1.062}}, 0.0055F, 0.004F)) +
                cloth.Buttons({{-0.05, 1.08}, {-0.055, 0.99}, {-0.062, 0.9}, {-0.066, 0.816}}, 0.006F, 0.003F),
            Paint::Accent, Surface::Metal);
  return shape;
}

Shape Puffer(const Figure& figure) {
  // The collar stands clear above the necklines and hoods of whatever is under it.
  const Top top(figure, {.Layer = 3,
                         .Sleeve = kWrist,
                         .Hem = 0.77F,
                         .Neck = 1.215F,
                         .Collar = 0.018F,
                         .Gathered = true,
                         .Quilting = 0.014F});
  const Hem band = {.Width = 0.024F};
  Shape shape{.Covers = top.Covers(), .Padded = true};
  shape.Add(top.Body.Fabric() + top.Body.Edge(top.Neckline, {.Width = 0.034F, .Lift = 0.014F}), Paint::Main,
            Surface::Glossy);
  shape.Add(top.Body.Edge(top.Cuffs, band) + top.Body.Edge(top.Bottom, band) + Zip(top), Paint::Trim);
  return shape;
}

Shape Blazer(const Figure& figure) {
  const Top top(figure, {.Layer = 3, .Sleeve = 0.385F, .Hem = 0.755F, .Neck = 1, .Vee = true, .Gap = 0.014F});
  const Cloth& cloth = top.Body;
  const Outline lapel = Softened(
      {{-0.05, -0.105}, {0.04, 0.012}, {0.02, 0.034}, {0.042, 0.05}, {0.028, 0.094}, {0.008, 0.094}, {-0.012, 0.01}},
      0.005F);
  const Hem edge = {.Width = 0.01F};
  Shape shape = Begun(top);
  shape.Add(cloth.Edge(top.Opening, edge) + cloth.Edge(top.Bottom, {.Width = 0.01F}) + cloth.Edge(top.Cuffs));
  shape.Add(cloth.Edge(top.Neckline, {.Width = 0.02F, .Lift = 0.004F}) +
                Paired(Patch(cloth.Form(), lapel, {{0.068, 1.115}, 0.005F}) +
                       Patch(cloth.Form(), RoundedRectangle({0.034, 0.011}, 0.002F, 0.007F), {{0.105, 0.86}, 0.004F})),
            Paint::Trim);
  shape.Add(cloth.Buttons({{-0.036, 0.96}, {-0.038, 0.895}}, 0.008F), Paint::Accent, Surface::Metal);
  return shape;
}

/// A jacket takes off the bra even when it hangs open, so on a woman it brings a bandeau that any shirt covers.
auto WithBandeau(Shape (*jacket)(const Figure&)) {
  return [jacket](const Figure& figure) {
    Shape shape = jacket(figure);
    if (!figure.IsFemale()) return shape;
    const Field top = Below(1.118F);
    const Field bottom = Above(0.96F);
    const Cloth cloth(figure, [&figure](vec3 p) { return figure.Torso(p, 0.1F) - 0.003F; },
                      {{-0.17, 0.92, -0.12}, {0.17, 1.16, 0.15}}, {top, bottom},
                      {.Edge = 0.026F, .Tolerance = 0.0008F});
    const Mesh stripes = cloth.Panel({Above(1.108F)}) + cloth.Panel({Below(0.975F)});
    // Inside out, it is invisible to the rays of garment deformation, which would otherwise tuck a shirt under it.
    shape.Add(InsideOut(cloth.Fabric()), 0x4C4860);
    shape.Add(InsideOut(stripes), 0xF6F3EE);
    return shape;
  };
}

}  // namespace

std::vector<Design> Outerwear() {
  constexpr bool kOpen = false;
  return {
      {"hoodie-0030-pullover",
       "A big hood, a bigger pocket.",
       Pullover,
       {{"Sunny Hoodie", 0xFFC23D, 0xFFFFFF},
        {"Lilac Hoodie", 0xB69CF2, 0xFFFFFF},
        {"Charcoal Hoodie", 0x3A3D48, 0xFF6B5E}},
       2},
      {"hoodie-0031-zip",
       "Left open, to show what is under it.",
       ZipHoodie,
       {{"Mint Zip Hoodie", 0x6FD6B8, 0xFFFFFF}},
       2,
       kOpen},
      {"hoodie-0032-sweater",
       "Knitted by somebody who loves you.",
       Sweater,
       {{"Fireside Sweater", 0xF5EAD6, 0xD65A45, 0x2F7F79, Pattern::Zigzag}},
       2},
      {"hoodie-0033-cardigan",
       "Three buttons, none of them needed.",
       Cardigan,
       {{"Rose Cardigan", 0xF29AA8, 0xFFF1E6, 0x8A5A3C}},
       2,
       kOpen},
      {"jacket-0034-varsity",
       "Captain of whatever you like.",
       WithBandeau(Varsity),
       {{"Red Varsity Jacket", 0xD63A45, 0xF8F1E2, 0xFFC845}, {"Green Varsity Jacket", 0x1F7A57, 0xF8F1E2, 0xFFC845}},
       3,
       kOpen},
      {"jacket-0035-trucker",
       "Denim, with a fleecy collar.",
       WithBandeau(Trucker),
       {{"Denim Jacket", 0x5B8CC9, 0xF8EEDC, 0xE0A64E, Pattern::Denim}},
       3,
       kOpen},
      {"jacket-0036-puffer",
       "A duvet that you may wear outdoors.",
       Puffer,
       {{"Tangerine Puffer", 0xFF7A33, 0x33303B}, {"Ice Puffer", 0xA8DBF5, 0xFFFFFF}},
       3},
      {"jacket-0037-blazer",
       "Sharp lapels for big days.",
       WithBandeau(Blazer),
       {{"Velvet Blazer", 0x5B3A9E, 0x2E2050, 0xF2C45A}},
       3,
       kOpen},
  };
}

}  // namespace Kivos::Pack
