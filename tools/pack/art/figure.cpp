/*
 * Describes the human body as signed-distance solids, with one set of measurements for the female
 * figure and one for the male. Figure::Of hands out one of two shared figures, and Skin joins its
 * trunk, limbs and head with fillets into one solid. Arm and Hand first turn a point into the
 * arm's own axes with ToArm, which folds the right side onto the left, so one arm stands for both.
 */
#include "pack/art/figure.h"

namespace Kivos::Pack {
namespace {

constexpr vec3 kShoulder = {0.145, 1.145, -0.005};
constexpr float kDiagonal = std::numbers::sqrt2_v<float> / 2;

// The axis is taken at the height of `p`, so the distance is purely horizontal: an endless column,
// until the two clips end it at 0.80 above and 0.03 below.
float Leg(const Figure& figure, vec3 p, float slack) {
  const vec3 axis = LegAxis(p.y);
  const float column = glm::distance(p, axis) - figure.LegRadius(p.y) - slack;
  return Clip(Clip(column, p.y - 0.80F, 0.09F), 0.03F - p.y, 0.02F);
}

/// Everything behind the ball of the left foot, and four toes in front of it.
float Toes(vec3 p) {
  // All space behind z = 0.075 counts as solid, so clipping the foot with this spares its rear and
  // cuts only the front down to toes.
  float toes = p.z - 0.075F;
  // Each toe is (its place across the foot, where it ends, its radius).
  for (const vec3 toe : {vec3(0.093, 0.121, 0.0155), vec3(0.116, 0.128, 0.0115), vec3(0.133, 0.122, 0.0105),
                         vec3(0.148, 0.11, 0.0095)}) {
    // A toe's tip is centred at the height of its own radius, so that it rests on the ground at y
    // = 0.
    toes = Blend(toes, Limb(p, {toe.x, 0.022, 0.075}, {toe.x, toe.z, toe.y}, 0.028F, toe.z), 0.005F);
  }
  return toes;
}

}  // namespace

// Turns space by 45 degrees, as the arm points down and outwards. The wrist, (0.417, 0, 0) to the
// arm, lies at about (0.44, 0.85, -0.005) in the body.
vec3 ToArm(vec3 p) {
  const vec3 q = Left(p) - kShoulder;
  return {(q.x - q.y) * kDiagonal, (q.x + q.y) * kDiagonal, q.z};
}

vec3 FromArm(vec3 arm) {
  return kShoulder + vec3((arm.x + arm.y) * kDiagonal, (arm.y - arm.x) * kDiagonal, arm.z);
}

// 0.924 and 0.383 are the cosine and sine of 22.5 degrees, which puts the plane halfway between
// the upright trunk and the arm at 45.
vec3 AtArmpit(vec3 p) {
  const vec3 q = vec3(std::abs(p.x) - 0.14F, p.y - 1.075F, p.z);
  return {q.x * 0.924F + q.y * 0.383F, q.y * 0.924F - q.x * 0.383F, q.z};
}

float PastArmpit(vec3 p) {
  return AtArmpit(p).x;
}

vec3 LegAxis(float y) {
  static const Curve kDepth = {{0.08, -0.012}, {0.3, -0.006}, {0.45, 0.004}, {0.62, 0.004}, {0.8, -0.004}};
  return {0.11F - 0.034F * (y - 0.085F) - 0.016F * Ramp(0.6F, 0.85F, y), y, kDepth(y)};
}

float Trunk::operator()(vec3 p) const {
  const float front = Front(p.y);
  const float back = Back(p.y);
  // Front and back are measured from z = 0, not from the middle: 0.055 and 0.07 give a centre at z
  // = -0.0075 and a half-depth of 0.0625.
  return Ellipse({p.x, p.z - (front - back) / 2}, {HalfWidth(p.y), (front + back) / 2});
}

const Figure& Figure::Of(BodyType type) {
  static const Figure kFemale = {
      .Type = BodyType::Female,
      .Bare = {{{0.66, 0.12}, {0.78, 0.146}, {0.86, 0.128}, {0.945, 0.101}, {1.04, 0.113}, {1.14, 0.128}},
               {{0.66, 0.055}, {0.82, 0.084}, {0.95, 0.075}, {1.07, 0.082}, {1.22, 0.045}},
               {{0.66, 0.07}, {0.77, 0.104}, {0.93, 0.066}, {1.1, 0.078}, {1.22, 0.06}}},
      .Draped = {{{0.66, 0.16}, {0.78, 0.155}, {0.87, 0.135}, {0.97, 0.12}, {1.05, 0.12}, {1.14, 0.128}},
                 {{0.66, 0.086}, {0.82, 0.088}, {0.95, 0.089}, {1.05, 0.094}, {1.22, 0.045}},
                 {{0.66, 0.1}, {0.77, 0.105}, {0.95, 0.079}, {1.1, 0.079}, {1.22, 0.06}}},
      .ArmRadius = {{0, 0.045}, {0.1, 0.042}, {0.21, 0.035}, {0.27, 0.036}, {0.41, 0.0245}},
      .LegRadius = {{0.1, 0.032}, {0.18, 0.036}, {0.33, 0.052}, {0.43, 0.05}, {0.56, 0.065}, {0.72, 0.076}},
      .NeckRadius = 0.041F,
      .HandScale = 1.08F,
      .Jaw = {{0, 1.37, 0.032}, {0.139, 0.094, 0.125}, {0, 1.31, 0.082}, {0.052, 0.036, 0.054}}};
  static const Figure kMale = {
      .Type = BodyType::Male,
      .Bare = {{{0.66, 0.115}, {0.78, 0.136}, {0.91, 0.118}, {1.02, 0.134}, {1.13, 0.158}},
               {{0.66, 0.062}, {0.82, 0.086}, {0.97, 0.085}, {1.1, 0.092}, {1.22, 0.056}},
               {{0.64, 0.07}, {0.77, 0.092}, {0.92, 0.075}, {1.1, 0.092}, {1.22, 0.07}}},
      .Draped = {{{0.66, 0.155}, {0.78, 0.149}, {0.92, 0.135}, {1.02, 0.14}, {1.13, 0.158}},
                 {{0.66, 0.09}, {0.82, 0.092}, {0.95, 0.097}, {1.08, 0.101}, {1.22, 0.056}},
                 {{0.66, 0.098}, {0.77, 0.099}, {0.95, 0.089}, {1.1, 0.093}, {1.22, 0.07}}},
      .ArmRadius = {{0, 0.055}, {0.1, 0.051}, {0.21, 0.042}, {0.27, 0.044}, {0.41, 0.03}},
      .LegRadius = {{0.1, 0.037}, {0.18, 0.041}, {0.33, 0.057}, {0.43, 0.054}, {0.56, 0.066}, {0.72, 0.073}},
      .NeckRadius = 0.049F,
      .HandScale = 1.16F,
      .Jaw = {{0, 1.366, 0.03}, {0.14, 0.096, 0.126}, {0, 1.308, 0.07}, {0.084, 0.042, 0.068}}};
  return type == BodyType::Female ? kFemale : kMale;
}

float Figure::Torso(vec3 p, float drape) const {
  float trunk = drape > 0 ? Mix(Bare(p), Draped(p), drape) : Bare(p);
  const float across = std::sqrt(p.x * p.x + 4e-4F);
  trunk = Clip(trunk, p.y - (IsFemale() ? 1.228F - 0.25F * across : 1.234F - 0.16F * across), 0.07F);
  if (IsFemale()) {
    // Under cloth, x is held at 0.046 or more, so the space between the two centres is as full as
    // at a centre and the hollow is bridged.
    const vec3 q = drape > 0 ? vec3(std::max(std::abs(p.x), 0.046F), p.y, p.z) : vec3(across - 0.004F, p.y, p.z);
    trunk = Blend(trunk, Ellipsoid(q, {0.046, 1.06, 0.052}, {0.05, 0.048, 0.048}), 0.06F);
  } else {
    trunk = Blend(trunk, Ellipsoid({across, p.y, p.z}, {0.058, 1.088, 0.052}, {0.064, 0.05, 0.04}), 0.022F);
  }
  // The neck joins after the shoulders are cut, or that cut would take it off.
  const float neck = Limb(p, {0, 1.17, -0.012}, {0, 1.36, -0.008}, NeckRadius, NeckRadius);
  return Blend(trunk, neck, 0.04F);
}

float Figure::Arm(vec3 p) const {
  const vec3 arm = ToArm(p);
  // The top of the arm is set low, or the shoulder would rise in a hump when the arm hangs.
  const vec3 axis(std::clamp(arm.x, 0.0F, kArmLength + 0.005F),
                  (IsFemale() ? -0.009F : -0.004F) * Ramp(0.13F, -0.02F, arm.x), 0);
  return glm::distance(arm, axis) - ArmRadius(arm.x);
}

float Figure::Hand(vec3 p) const {
  const vec3 q = (ToArm(p) - vec3(kArmLength, 0, 0)) / HandScale;
  // Far away, a ball round the hand will do. It leaves out the scale, which is above 1 in both
  // figures, so it errs on the short side.
  if (const float far = Ball(q, {0.06, 0, 0}, 0.1F); far > 0.05F) return far;
  float fingers = 1;
  // Each finger is (its place across the palm, its length).
  for (const vec2 finger : {vec2(0.0265, 0.052), vec2(0.0088, 0.058), vec2(-0.0088, 0.053), vec2(-0.026, 0.041)}) {
    const vec3 root(0.066, 0.002, finger.x * 0.95F);
    const vec3 knuckle(0.068F + finger.y * 0.55F, -0.002, finger.x * 1.16F);
    const vec3 tip(0.066F + finger.y, -0.014, finger.x * 1.26F);
    fingers = Blend(fingers, std::min(Limb(q, root, knuckle, 0.0115F, 0.0108F), Limb(q, knuckle, tip, 0.0108F, 0.01F)),
                    0.005F);
  }
  const float palm = Ellipsoid(q, {0.046, 0, 0}, {0.044, 0.0195, 0.038});
  const float thumb = std::min(Limb(q, {0.024, -0.004, 0.016}, {0.046, -0.012, 0.046}, 0.016F, 0.0125F),
                               Limb(q, {0.046, -0.012, 0.046}, {0.068, -0.018, 0.058}, 0.0125F, 0.011F));
  return Blend(Blend(palm, fingers, 0.016F), thumb, 0.014F) * HandScale;
}

float Figure::TorsoAndLegs(vec3 p, float slack) const {
  // The right leg is a solid of its own, not a fold, so that the two can blend where they meet.
  const float legs = Blend(Leg(*this, p, slack), Leg(*this, {-p.x, p.y, p.z}, slack), 0.014F);
  // The torso ends at a line that rises towards the sides, from 0.69 in the middle to 0.732 at x =
  // 0.12. The legs reach up to 0.80, so the two overlap.
  return Blend(Clip(Torso(p), 0.69F - p.y + 0.35F * std::abs(p.x), 0.07F), legs, 0.035F);
}

float Figure::Foot(vec3 p) const {
  p = Left(p);
  const float heel = Ellipsoid(p, {0.11, 0.034, -0.016}, {0.036, 0.044, 0.042});
  const float instep = Limb(p, {0.11, 0.052, 0}, {0.115, 0.018, 0.085}, 0.034F, 0.026F);
  const float toes = Ellipsoid(p, {0.115, 0.014, 0.09}, {0.044, 0.024, 0.052});
  return Clip(Blend(Blend(heel, instep, 0.03F), toes, 0.03F), -p.y, 0.014F);
}

float Figure::Head(vec3 p) const {
  const float skull = Ellipsoid(p, kSkullCentre, kSkullRadii);
  // Far from the head the jaw is not worked out; the 0.04 taken off allows for its jutting out
  // past the skull.
  if (skull > 0.2F) return skull - 0.04F;
  const float cheeks = Ellipsoid(p, Jaw.CheekCentre, Jaw.CheekRadii);
  const float chin = Ellipsoid(p, Jaw.ChinCentre, Jaw.ChinRadii);
  return Blend(skull, Blend(cheeks, chin, 0.05F), 0.05F);
}

float Figure::Skin(vec3 p) const {
  const float upper = Blend(TorsoAndLegs(p), Blend(Arm(p), Hand(p), 0.018F), 0.03F);
  if (p.y < 0.5F) return Blend(upper, Clip(Foot(p), Toes(Left(p)), 0.006F), 0.03F);
  // Adding to a field moves its surface inwards, here by about 4 mm at the centre and by nothing
  // from 12 mm away.
  const float navel = 0.004F * Bump(glm::distance(p, vec3(0, 0.895, Bare.Front(0.895F))), 0.012F);
  return Blend(upper + navel, Head(p), 0.03F);
}

// The field keeps a pointer to this figure, which must outlive it. Those from Figure::Of last
// until the program ends.
Field Figure::HeadField() const {
  return [this](vec3 p) { return Head(p); };
}

Field Figure::SkinField() const {
  return [this](vec3 p) { return Skin(p); };
}

}  // namespace Kivos::Pack
