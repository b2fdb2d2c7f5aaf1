#pragma once

#include <array>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

#include "pack/art/skeleton.h"

// A pose in the terms that an animator thinks in. Angles are in degrees and lengths in metres. The two sides read
// alike: the same numbers give mirror images.
namespace Kivos::Pack {

/// A turn of a part of the trunk.
struct Turn {
  float Bow = 0;   ///< Forwards.
  float Yaw = 0;   ///< To the avatar's left.
  float Lean = 0;  ///< Its top to the avatar's left.
};

/// With everything at 0 the arm hangs straight down, palm to the thigh.
struct Arm {
  float Raise = 0;  ///< Sideways. Under about 18 a sleeve meets the body.
  float Swing = 0;  ///< Forwards.
  float Twist = 0;  ///< Turns a bent forearm outwards.
  float Elbow = 0;
  float Roll = 0;  ///< Turns the palm forwards.
  float Flex = 0;  ///< Bends the wrist towards the palm.
  float Tilt = 0;  ///< Bends the wrist towards the thumb.
  float Curl = 0;  ///< From 0, an open hand, to 1, a fist.
  float Shrug = 0;
};

/// Where a foot is put. The knee follows from it.
struct Foot {
  float Out = 0, Up = 0, Forward = 0;
  float Splay = 0;  ///< Toes outwards.
  float Heel = 0;   ///< Lifts the heel; below 0, the toes.
};

/// A whole pose of the figure, as an animator thinks of it.
struct Stance {
  /// Of the hips: to the avatar's left, up, forwards. They sink further by themselves when a leg would not reach.
  glm::vec3 Shift{0};
  Turn Hips, Chest, Head;  ///< Each on top of the one before.
  Arm LeftArm, RightArm;
  Foot LeftFoot, RightFoot;
  float Blink = 0;  ///< 1 shuts the eyes.
};

/// A stance as the skeleton takes it.
struct BonePose {
  glm::vec3 Hips;
  std::array<glm::quat, kBoneCount> Rotations;  ///< Local, by `Bone`.
  float EyeHeight;                              ///< The eyes' scale along y.
};

BonePose Solve(const Stance& stance);

/// For each bone, the matrix that takes what it carries from the rest pose to this one, in model space.
std::array<glm::mat4, kBoneCount> Skinning(const BonePose& pose);

/// `share` of the way from one to the other; it may overshoot.
Arm Between(const Arm& from, const Arm& to, float share);

}  // namespace Kivos::Pack
