/*
 * Draws brows and lashes for each eye of a figure. Brows() and Lashes() return functions that keep
 * their own copies of the settings and, once given a figure, pass AddWithEyes() a callback that
 * draws on one Eye. Shapes are placed from the eye's rim, so that they go with its form; places
 * along it start from 0 at the outer corner, positive over the upper lid and negative under the
 * lower.
 */
#include "pack/art/face.h"
#include "pack/art/wardrobe/design.h"

namespace Kivos::Pack {
namespace {

/// Brows through `line`, which runs outwards, in millimetres from a point above the middle of the eye.
auto Brows(std::vector<vec2> line, Curve millimetres) {
  return [line = std::move(line), millimetres = std::move(millimetres)](const Figure& figure) {
    // Turns millimetres into metres, and makes brows 1.4 times as heavy where the figure is not
    // female: 6 becomes a radius of 6 mm or 8.4 mm.
    const float weight = figure.IsFemale() ? 0.001F : 0.0014F;
    const Curve radius = {{0, millimetres(0) * weight},
                          {0.3, millimetres(0.3F) * weight},
                          {0.65, millimetres(0.65F) * weight},
                          {1, millimetres(1) * weight}};
    Shape shape{Rig::Head};
    AddWithEyes(shape, figure, "eyebrows", Surface::Eyebrow, [&](const Eye& eye) {
      // Only 60 percent of a difference in the height of the rim reaches the brow: a lid 5 mm
      // higher lifts it by 3 mm.
      const vec2 above(eye.Centre().x, Mix(eye.Rim(0.25F).y, 1.442F, 0.4F) + 0.023F);
      std::vector<vec2> points;
      for (const vec2 point : line)
        points.push_back(above + 0.001F * (point + vec2(0, 0.5F * point.x * eye.Style().Tilt)));
      return eye.Stroke(points, radius, 0.55F, 0.0006F);
    });
    return shape;
  };
}

/// `count` lashes from the outer corner up to `to` along the rim, the outermost `length` long.
Mesh Flicks(const Eye& eye, int count, float from, float to, float length) {
  Mesh mesh;
  for (int i = 0; i < count; ++i) {
    // The lower bound of 1 keeps a single lash from dividing by zero.
    const float share = static_cast<float>(i) / static_cast<float>(std::max(count - 1, 1));
    const float t = Mix(from, to, share);
    const float reach = length * Mix(1, 0.65F, share);
    const vec2 curl(0, std::copysign(0.3F * reach, t));
    // The place shrinks towards 0 along the lash, as from 0.19 to 0.175 to 0.163, so that upper
    // and lower lashes alike sweep towards the outer corner. The curl has the sign of t, and so
    // bends them away from the eye.
    const Path path = {eye.On(eye.Rim(t, 0.001F), 0.003F), eye.On(eye.Rim(t * 0.92F, 0.6F * reach), 0.005F),
                       eye.On(eye.Rim(t * 0.86F, reach) + curl, 0.007F)};
    mesh += Tube(Spline(path, 3), {.Radius = {{0, t > 0 ? 0.0028 : 0.0016}, {1, 0.0005}}, .Sides = 4});
  }
  return mesh;
}

auto Lashes(std::function<Mesh(const Eye&)> left) {
  return [left = std::move(left)](const Figure& figure) {
    Shape shape{Rig::Eyelid};
    // Painted Main, so that each colourway gives the lashes its own colour.
    AddWithEyes(shape, figure, "eyelashes", Surface::Fabric, left).Color = Paint::Main;
    return shape;
  };
}

Mesh Wing(const Eye& eye) {
  // Runs from beyond the top of the lid down towards the corner, then back from 0.06 to 0.075
  // while it leaves the rim, which turns the tip up.
  const std::vector<vec2> line = {eye.Rim(0.3F, 0.002F), eye.Rim(0.21F, 0.003F), eye.Rim(0.12F, 0.004F),
                                  eye.Rim(0.06F, 0.009F), eye.Rim(0.075F, 0.022F)};
  return eye.Stroke(line, {{0, 0.002}, {0.6, 0.0052}, {1, 0.0007}}, 0.6F, 0.0036F);
}

}  // namespace

std::vector<Design> BrowsAndLashes() {
  return {
      {"eyebrows-0006-sassy",
       "A lifted arch with something to say.",
       Brows({{-26, -2}, {-6, 3.5}, {14, 4.5}, {32, -4}}, {{0, 3.8}, {0.5, 4.6}, {1, 1.4}}),
       {{"Sassy Brows"}}},
      {"eyebrows-0007-soft",
       "Two gentle curves.",
       Brows({{-24, -2}, {-8, 4}, {11, 4}, {28, -4}}, {{0, 2}, {0.4, 3}, {1, 1.6}}),
       {{"Soft Brows"}}},
      {"eyebrows-0008-bold",
       "Full, straight and sure of themselves.",
       Brows({{-25, 0}, {-6, 2}, {13, 2}, {29, -2}}, {{0, 6}, {0.6, 6.6}, {1, 4}}),
       {{"Bold Brows"}}},
      {"eyebrows-0009-fierce",
       "Low in the middle, sharp at the peak.",
       Brows({{-27, -7}, {-4, 0}, {18, 7}, {33, 0}}, {{0, 3}, {0.6, 5.4}, {1, 1}}),
       {{"Fierce Brows"}}},
      {"eyelashes-0011-flutter",
       "Three flicks at each corner.",
       Lashes([](const Eye& eye) { return Flicks(eye, 3, 0.085F, 0.19F, 0.013F); }),
       {{"Flutter Lashes", 0x241719}}},
      {"eyelashes-0012-doll",
       "Long above, fine below.",
       Lashes([](const Eye& eye) {
         return Flicks(eye, 5, 0.075F, 0.3F, 0.015F) + Flicks(eye, 2, -0.07F, -0.14F, 0.008F);
       }),
       {{"Doll Lashes", 0x241719}}},
      {"eyelashes-0013-wing",
       "One sweep of liner.",
       Lashes(Wing),
       {{"Winged Liner", 0x1A1216}, {"Electric Liner", 0x2F6BFF}}},
  };
}

}  // namespace Kivos::Pack
