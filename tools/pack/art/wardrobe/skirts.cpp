#include "pack/art/wardrobe/design.h"
#include "pack/art/wardrobe/tailor.h"

namespace Kivos::Pack {
namespace {

/// The measurements of a skirt. It lies on the hips, where a shirt may cover it, and flares below them.
struct SkirtCut {
  float Waist = 0.885F;
  float Hem = 0.56F;
  float Flare = 0.3F;  ///< How far it widens for each metre that it falls.
  int Folds = 10;
  bool Pleated = false;  ///< Pressed into sharp folds.
  float Full = 0;        ///< How far it swells from the waist; only a dress, which takes no top, may.
};

/// A skirt as a surface over the turn round the body and the height.
class Skirt {
 public:
  Skirt(const Figure& figure, const SkirtCut& cut)
      : cut_(cut),
        hips_([&figure](vec3 p) { return std::min(figure.Torso(p, 0.45F), figure.TorsoAndLegs(p)) - 0.009F; }) {}

  /// The stretch between two heights, standing `lift` off the skirt, with its edges rolled under.
  Mesh Band(float from, float to, float lift) const {
    const int rows = static_cast<int>((to - from) / 0.028F) + 1;
    return Sheet(cut_.Folds * (cut_.Pleated ? 5 : 8), rows + 2, [&](float u, float v) {
      const auto row = std::lround(v * (rows + 2));
      if (row == 0) return At(u, from + 0.001F, lift - 0.006F, 0.5F);
      if (row == rows + 2) return At(u, to + 0.002F, lift - 0.006F, 0.6F);
      return At(u, Mix(from, to, static_cast<float>(row - 1) / rows), lift, 1);
    });
  }

  Mesh Whole() const { return Band(cut_.Hem, cut_.Waist, 0); }
  Mesh Border(float width) const { return Band(cut_.Hem - 0.002F, cut_.Hem + width, 0.002F); }
  Mesh Waistband() const { return Band(cut_.Waist - 0.024F, cut_.Waist + 0.002F, 0.003F); }

  /// The hips, and as much of the thighs as nobody sees from below.
  Field Covers() const {
    return [cut = cut_](vec3 p) { return std::max({p.y - cut.Waist + 0.02F, cut.Hem + 0.09F - p.y, PastArmpit(p)}); };
  }

 private:
  Vertex At(float turn, float y, float lift, float tint) const {
    constexpr float kHips = 0.775F;
    const float angle = 2 * kPi * glm::fract(turn);
    const vec3 out(std::sin(angle), 0, std::cos(angle));
    const vec3 onHips = Exit(hips_, {0, std::max(y, kHips), -0.005F}, out);
    const float fallen = std::max(kHips - y, 0.0F);
    const float wave = std::sin(angle * static_cast<float>(cut_.Folds));
    const float fold =
        cut_.Pleated ? std::abs(2 * glm::fract(turn * static_cast<float>(cut_.Folds) + 0.1F) - 1) * 2 - 1 : wave;
    const float depth = Ramp(cut_.Full > 0 ? cut_.Waist : kHips + 0.03F, cut_.Hem - 0.05F, y);
    const float full = cut_.Full * Ramp(cut_.Waist, cut_.Waist - 0.22F, y);
    // It flares most to the front and the back, where the knees need room.
    const float flare = cut_.Flare * fallen * Ramp(-0.06F, 0.06F, fallen) * (1 + 0.3F * out.z * out.z);
    return {.Position = vec3(onHips.x, y, onHips.z) +
                        out * (lift + flare + full + depth * (cut_.Pleated ? 0.007F : 0.012F) * (fold + 0.5F)),
            .Tint = vec3(tint * (1 - 0.14F * depth * (1 - fold)))};
  }

  SkirtCut cut_;
  Field hips_;
};

auto Separate(const SkirtCut& cut) {
  return [cut](const Figure& figure) {
    const Skirt skirt(figure, cut);
    Shape shape{.Follows = Rig::Skirt, .Covers = skirt.Covers()};
    shape.Add(skirt.Whole());
    shape.Add(skirt.Waistband() + skirt.Border(0.014F), Paint::Trim);
    return shape;
  };
}

Mesh Bow(vec3 knot) {
  const Section loop = {
      .Radius = {{0, 0.005}, {0.8, 0.019}, {1, 0.017}}, .Flatness = 0.45F, .Up = [](vec3) { return vec3(0, 0, 1); }};
  const Section tail = {.Radius = {{0, 0.004}, {1, 0.009}}, .Flatness = 0.35F, .Up = loop.Up};
  return Bead(knot + vec3(0, 0, 0.003), vec3(0.011F), 10) +
         Paired(Tube(Spline({knot, knot + vec3(0.034, 0.004, -0.003)}, 4), loop) +
                Tube(Spline({knot, knot + vec3(0.014, -0.025, 0.007), knot + vec3(0.024, -0.052, 0.013)}, 4), tail));
}

auto Dress(TopCut bodice, SkirtCut cut) {
  constexpr float kWaist = 0.95F;
  bodice.Hem = kWaist - 0.015F;
  bodice.Fitted = true;
  // Over the edges of the bra, which is cut as a top is.
  bodice.Armhole = 0.008F;
  bodice.Collar += 0.01F;
  cut.Waist = kWaist;
  return [=](const Figure& figure) {
    const Top top(figure, bodice);
    const Skirt skirt(figure, cut);
    const Hem binding = {.Width = 0.011F, .Lift = 0.003F};
    Shape shape{.Follows = Rig::Dress};
    shape.Covers = [bodice = top.Covers(), below = skirt.Covers()](vec3 p) { return std::min(bodice(p), below(p)); };
    shape.Add(top.Body.Fabric()).Gusset = bodice.Sleeve > 0 ? 0.035F : 0;
    shape.Add(top.Body.Edge(top.Neckline, binding) + top.CuffEdge(binding), Paint::Trim);
    shape.Add(top.Body.Edge(top.Bottom, {.Width = 0.028F, .Lift = 0.007F}) +
                  Bow(SeenAt(top.Body.Form(), {0, kWaist}) + vec3(0, 0, 0.012)),
              Paint::Accent);
    shape.Follows = Rig::Skirt;
    shape.Add(skirt.Whole());
    shape.Add(skirt.Border(0.022F), Paint::Trim);
    return shape;
  };
}

}  // namespace

std::vector<Design> SkirtsAndDresses() {
  return {
      {"skirt-0038-pleated",
       "Pressed pleats that swing when you turn.",
       Separate({.Hem = 0.525F, .Flare = 0.26F, .Folds = 20, .Pleated = true}),
       {{"Tartan Skirt", 0xE9B949, 0x3A3040, 0xFFFFFF, Pattern::Plaid}, {"Tennis Skirt", 0xFAF7F0, 0x2E9E6B}}},
      {"skirt-0039-midi",
       "Long, light and made for twirling.",
       Separate({.Hem = 0.42F, .Flare = 0.24F}),
       {{"Dotty Skirt", 0x2C3763, 0xFFF6E8, 0, Pattern::Dots}}},
      {"dress-0040-sun",
       "Bare shoulders and a bow.",
       Dress({.Sleeve = 0, .Neck = 1.135F}, {.Hem = 0.49F, .Flare = 0.2F, .Full = 0.015F}),
       {{"Daisy Dress", 0x6FB7EE, 0xFFFFFF, 0xFFCB3D, Pattern::Floral},
        {"Cherry Dress", 0xE5404F, 0xFFFFFF, 0x2B2230, Pattern::Dots}}},
      {"dress-0041-party",
       "Puffed sleeves and a skirt that fills the room.",
       Dress({.Sleeve = 0.12F, .Neck = 1.15F, .Puff = 0.02F},
             {.Hem = 0.46F, .Flare = 0.2F, .Folds = 12, .Full = 0.04F}),
       {{"Starlight Dress", 0x3B2F8F, 0xFFD873, 0xF6A6D0, Pattern::Stars},
        {"Candy Dress", 0xFF9EC4, 0xFFFFFF, 0xE0417F}}},
  };
}

}  // namespace Kivos::Pack
