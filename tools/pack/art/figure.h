#pragma once

#include "pack/art/kit/curve.h"
#include "pack/art/model.h"

namespace Kivos::Pack {

/// The centre and radii of the skull, which both bodies share, so that one hat or hairstyle fits both.
inline constexpr vec3 kSkullCentre = {0, 1.452, 0};
inline constexpr vec3 kSkullRadii = {0.166, 0.17, 0.168};

/// The distance from the shoulder to the wrist.
inline constexpr float kArmLength = 0.417F;

/// A point as the left arm sees it: x along the arm from the shoulder, y out of the back of the hand, z forwards.
/// A point on the right gives the same as its mirror image.
vec3 ToArm(vec3 p);

/// The point of the left arm with those coordinates.
vec3 FromArm(vec3 arm);

/// A point as the plane that runs down and out from the armpit sees it, on the left: across it towards the arm, along
/// it upwards, and forwards. A point on the right gives the same as its mirror image.
vec3 AtArmpit(vec3 p);

/// The distance from that plane: positive on the side of the arm.
float PastArmpit(vec3 p);

/// The middle of the left leg at a height.
vec3 LegAxis(float y);

/// The outline of a trunk, by height.
struct Trunk {
  Curve HalfWidth;
  Curve Front;
  Curve Back;

  /// An endless column of that outline.
  float operator()(vec3 p) const;
};

/// The two ellipsoids that make the lower face.
struct Jawline {
  vec3 CheekCentre{0};
  vec3 CheekRadii{0};
  vec3 ChinCentre{0};
  vec3 ChinRadii{0};
};

/// The measurements of one body type and the solids that they describe: what clothes are cut from.
struct Figure {
  static const Figure& Of(BodyType type);

  BodyType Type;
  Trunk Bare;
  Trunk Draped;     ///< What cloth makes of the trunk when it hangs from the chest.
  Curve ArmRadius;  ///< By distance from the shoulder.
  Curve LegRadius;  ///< By height.
  float NeckRadius;
  float HandScale;
  Jawline Jaw;

  bool IsFemale() const { return Type == BodyType::Female; }

  /// From the crotch up, with the neck. A `drape` of 1 is the Draped trunk; cloth bridges the bust at any above 0.
  float Torso(vec3 p, float drape = 0) const;
  /// Without the hand; it runs on a little past the wrist.
  float Arm(vec3 p) const;
  float Hand(vec3 p) const;
  /// The torso and both legs down to the ankles, the legs `slack` thicker than they are.
  float TorsoAndLegs(vec3 p, float slack = 0) const;
  /// As a sock makes it, without toes.
  float Foot(vec3 p) const;
  /// Without nose and ears.
  float Head(vec3 p) const;
  float Skin(vec3 p) const;

  Field HeadField() const;
  Field SkinField() const;
};

}  // namespace Kivos::Pack
