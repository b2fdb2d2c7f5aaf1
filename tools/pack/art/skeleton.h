#pragma once

#include <array>
#include <cstdint>

#include <glm/vec3.hpp>

namespace Kivos::Pack {

/// The bones of the one skeleton that both bodies share; a parent comes before its children.
enum class Bone : std::uint8_t {
  Hips,
  Spine,
  Chest,
  Neck,
  Head,
  LeftEye,  ///< Scaling an eye to about 0.1 along y closes it.
  LeftShoulder,
  LeftUpperArm,
  LeftLowerArm,
  LeftHand,
  LeftThumb,
  LeftFingers,
  LeftFingerTips,
  LeftUpperLeg,
  LeftLowerLeg,
  LeftFoot,
  LeftToes,
  RightEye,
  RightShoulder,
  RightUpperArm,
  RightLowerArm,
  RightHand,
  RightThumb,
  RightFingers,
  RightFingerTips,
  RightUpperLeg,
  RightLowerLeg,
  RightFoot,
  RightToes,
};

inline constexpr int kBoneCount = static_cast<int>(Bone::RightToes) + 1;

/// A bone at rest. No bone is rotated or scaled at rest, so every bone's axes are the model's: its local translation
/// is its position less its parent's, and its inverse bind matrix a translation by minus its position.
struct Joint {
  const char* Name;
  int Parent;          ///< -1 for the hips.
  glm::vec3 Position;  ///< In model space.
};

/// The rest pose, indexed by Bone: 1.62 m tall, legs straight, arms straight and 45 degrees below the horizontal,
/// palms towards the thighs, thumbs forward. Arms clear the bulkiest jacket when lowered by up to 27 degrees.
const std::array<Joint, kBoneCount>& Skeleton();

inline glm::vec3 PositionOf(Bone bone) {
  return Skeleton()[static_cast<int>(bone)].Position;
}

/// The right-hand twin of a left bone; a bone of the spine is its own twin.
constexpr Bone RightOf(Bone left) {
  constexpr int kPerSide = static_cast<int>(Bone::RightEye) - static_cast<int>(Bone::LeftEye);
  return left < Bone::LeftEye ? left : static_cast<Bone>(static_cast<int>(left) + kPerSide);
}

}  // namespace Kivos::Pack
