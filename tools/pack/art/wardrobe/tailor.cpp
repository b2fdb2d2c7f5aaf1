#include "pack/art/wardrobe/tailor.h"

namespace Kivos::Pack {
namespace {

/// How much closer to the arm than a plain sleeve's the band of a puffed sleeve fits, over its last 2.5 cm: at the
/// front and the back of the arm its edge stands 2 to 4 mm off it, not 6 to 7. A millimetre closer, and 35 vertices of
/// the male crop top's cuffs lay outside the zip hoodie over it (30 allowed).
constexpr float kGathered = 0.008F;

Field TopForm(const Figure& figure, const TopCut& cut) {
  return [&figure, cut](vec3 p) {
    const float along = ToArm(p).x;
    const float layer = (0.008F + 0.0105F * static_cast<float>(cut.Layer - 1)) * Mix(1, 0.8F, Ramp(1.1F, 1.2F, p.y));
    const float belowArmpit = PastArmpit(p);
    float ease = layer + (cut.Fitted ? 0 : 0.009F * Ramp(1.05F, 0.86F, p.y)) +
                 cut.Underarm * Ramp(-0.075F, -0.045F, belowArmpit) * Ramp(-0.01F, -0.025F, belowArmpit);
    // A puff swells the top of the sleeve, and keeps clear of the armpit under it: swelled there too, the cloth stood
    // off the arm and took the mean of the skin round it, but the arm's weights at the hem a finger's width away, and
    // folded inside out between them as the arms went up.
    const float puff =
        cut.Puff * Bump(along - cut.Sleeve * 0.45F, cut.Sleeve * 0.65F) * Ramp(-0.045F, 0.01F, ToArm(p).y);
    // And it is gathered into a band that fits the arm. Standing off it as far as a tee's hem, or half as close as
    // now, the band showed its lining at the front and the back of the arm, from the side; drawn in under the arm as
    // well, it moved off the flank, and a hoodie's side then lay between it and the skin as the arms hung.
    const float band =
        cut.Puff > 0 ? kGathered * Ramp(cut.Sleeve - 0.025F, cut.Sleeve, along) * Ramp(-0.075F, -0.015F, ToArm(p).y)
                     : 0;
    float sleeveEase = Mix(layer, 0.006F + 0.68F * layer, Ramp(0.02F, 0.22F, along)) + puff - band;
    if (cut.Gathered) {
      ease += 0.008F * Bump(p.y - cut.Hem - 0.09F, 0.075F);
      sleeveEase += 0.005F * Bump(along - 0.32F, 0.1F) - 0.009F * Ramp(0.33F, 0.372F, along);
    }
    if (cut.Quilting > 0) {
      const auto padding = [](float x) { return std::sqrt(std::pow(std::sin(x * kPi / 0.075F), 2.0F) + 0.16F) - 0.3F; };
      ease += cut.Quilting * padding(p.y - cut.Hem - 0.025F) * Ramp(1.21F, 1.15F, p.y);
      sleeveEase += cut.Quilting * padding(along + 0.005F) * Ramp(-0.04F, 0.02F, along);
    }
    const float trunk = figure.Torso(p, cut.Fitted ? 0.3F : 1) - ease;
    // Even a top without sleeves must clear the root of the arm.
    return Blend(trunk, cut.Sleeve > 0 ? figure.Arm(p) - sleeveEase : Clip(figure.Arm(p), along, 0.03F) - layer,
                 0.022F);
  };
}

Field NecklineOf(const Figure& figure, const TopCut& cut) {
  const float layer = 0.007F * static_cast<float>(cut.Layer);
  const float halfWidth = figure.NeckRadius + 0.013F + layer + 0.1F * (1.19F - cut.Neck);
  const float side = (figure.IsFemale() ? 1.216F : 1.226F) + layer + cut.Collar;
  return [=](vec3 p) {
    const float front = Ramp(-0.05F, 0.04F, p.z);
    const float middle = Mix(side - 0.006F, cut.Neck, front);
    const float x = std::abs(p.x) / halfWidth;
    const float curve = cut.Vee ? Mix(x * x, std::sqrt(x * x + 0.02F) - 0.14F, front) : x * x;
    return 0.6F * (p.y - Mix(middle, side, std::min(curve, 2.5F)));
  };
}

/// How far along the arm from the shoulder its elbow lies.
constexpr float kElbow = 0.2F;
/// How far short of the cuff of a sleeve that ends above the elbow the skin under it is hidden: as the arm goes up, the
/// sleeve rides up it by nearly as much under the arm, and opened onto the hidden skin when it was 2.2 cm.
constexpr float kRidesUp = 0.026F;

Field CuffsOf(const Figure& figure, const TopCut& cut) {
  if (cut.Sleeve > 0) return [=](vec3 p) { return std::min(ToArm(p).x - cut.Sleeve, PastArmpit(p)); };
  const vec2 corner = (figure.IsFemale() ? vec2(0.1, 1.045) : vec2(0.118, 1.012)) + cut.Armhole;
  return [=](vec3 p) { return -Clip(corner.x - std::abs(p.x), corner.y - p.y, 0.09F); };
}

Field OpeningOf(const TopCut& cut) {
  return [cut](vec3 p) {
    if (cut.Gap == 0) return -1.0F;
    return std::min(cut.Gap * (1 + 0.45F * Ramp(1.1F, 0.75F, p.y)) - std::abs(p.x), p.z);
  };
}

Field LegForm(const Figure& figure, const LegCut& cut) {
  return [&figure, cut](vec3 p) { return figure.TorsoAndLegs(p, cut.Slack(p.y)) - cut.Ease; };
}

/// The edge of the cloth's triangles: padding is cut finer, for its seams.
float EdgeOf(const TopCut& cut) {
  return cut.Quilting > 0 ? 0.02F : 0.028F;
}

/// Finer round the armpits where the cut asks for it. Cloth at the front of the armpit is weighed partly as the arm and
/// partly as the chest; stretched over a few large triangles as the arms went up, it folded there in coarse steps, and
/// the seam along the sleeve with it.
Field EdgeAt(const TopCut& cut) {
  if (cut.Armpit <= 0) return nullptr;
  return [edge = EdgeOf(cut), fine = cut.Armpit](vec3 p) {
    return Mix(edge, fine, Ramp(0.07F, 0.04F, std::abs(PastArmpit(p))) * Ramp(1.12F, 1.06F, p.y));
  };
}

}  // namespace

Top::Top(const Figure& figure, const TopCut& cut)
    : Neckline(NecklineOf(figure, cut)),
      Cuffs(CuffsOf(figure, cut)),
      Bottom([hem = cut.Hem](vec3 p) { return std::min(hem - p.y, -PastArmpit(p)); }),
      Opening(OpeningOf(cut)),
      Body(figure, TopForm(figure, cut), {{-0.56, 0.7, -0.2}, {0.56, 1.32, 0.2}}, {Neckline, Cuffs, Bottom, Opening},
           {.Edge = EdgeOf(cut), .Tolerance = 0.0013F, .EdgeAt = EdgeAt(cut)}),
      sleeve_(cut.Sleeve),
      puffed_(cut.Puff > 0) {}

Field Top::Covers() const {
  if (sleeve_ == 0 || sleeve_ > kElbow) return Body.Covers();
  // On the sleeve only: the flank under it stays hidden as far as the edges of the cloth allow.
  return [body = Body.Covers(), hidden = sleeve_ - kRidesUp](vec3 p) {
    return std::max(body(p), std::min(ToArm(p).x - hidden, PastArmpit(p)));
  };
}

Mesh Top::CuffEdge(Hem hem) const {
  // As dark as a tee's, the band's lining showed as grey traces between band and arm from the side, and as a grey nub
  // where the band turns under the raised arm.
  if (puffed_) hem.Lining = 0.7F;
  return Body.Edge(Cuffs, hem);
}

float OnSleeve(vec3 p) {
  return -std::min(PastArmpit(p), std::abs(p.x) - 0.145F);
}

Legs::Legs(const Figure& figure, const LegCut& cut)
    : Waist([waist = cut.Waist](vec3 p) { return p.y - waist + 0.06F * p.z; }),
      Cuffs(Above(cut.Hem)),
      Body(figure, LegForm(figure, cut), {{-0.26, cut.Hem - 0.04F, -0.16}, {0.26, cut.Waist + 0.05F, 0.16}},
           {Waist, Cuffs}, {.Edge = 0.028F, .Tolerance = cut.Ease < 0.005F ? 0.0009F : 0.0014F}) {}

float BehindLeg(vec3 p) {
  return LegAxis(p.y).z - p.z;
}

float InsideLeg(vec3 p) {
  return LegAxis(p.y).x - std::abs(p.x);
}

}  // namespace Kivos::Pack
