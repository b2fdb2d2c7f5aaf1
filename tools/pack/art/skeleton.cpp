/*
 * Holds the joints of the rest pose in one constant table, built on the first call and handed out
 * by reference, from which PositionOf() reads by bone index.
 */
#include "pack/art/skeleton.h"

namespace Kivos::Pack {

const std::array<Joint, kBoneCount>& Skeleton() {
  // Rows stand in the order of Bone, and a parent is a row number: 8 under LeftHand is
  // LeftLowerArm, from which the hand lies (0.14, -0.14, 0) away. A missing row would still
  // compile, the array filling up with null names. RightOf() adds 12, so the right side must
  // repeat the left's order, with x negated.
  static const std::array<Joint, kBoneCount> kJoints = {{
      {"Hips", -1, {0, 0.80, 0}},
      {"Spine", 0, {0, 0.90, 0}},
      {"Chest", 1, {0, 1.03, 0}},
      {"Neck", 2, {0, 1.21, -0.01}},
      {"Head", 3, {0, 1.30, -0.01}},
      {"LeftEye", 4, {0.068, 1.398, 0.15}},
      {"LeftShoulder", 2, {0.04, 1.16, -0.005}},
      {"LeftUpperArm", 6, {0.145, 1.145, -0.005}},
      {"LeftLowerArm", 7, {0.30, 0.99, -0.005}},
      {"LeftHand", 8, {0.44, 0.85, -0.005}},
      {"LeftThumb", 9, {0.455, 0.828, 0.018}},
      {"LeftFingers", 9, {0.495, 0.795, -0.005}},
      {"LeftFingerTips", 11, {0.515, 0.771, -0.005}},
      {"LeftUpperLeg", 0, {0.082, 0.76, 0}},
      {"LeftLowerLeg", 13, {0.098, 0.43, 0.005}},
      {"LeftFoot", 14, {0.11, 0.085, -0.01}},
      {"LeftToes", 15, {0.115, 0.025, 0.085}},
      {"RightEye", 4, {-0.068, 1.398, 0.15}},
      {"RightShoulder", 2, {-0.04, 1.16, -0.005}},
      {"RightUpperArm", 18, {-0.145, 1.145, -0.005}},
      {"RightLowerArm", 19, {-0.30, 0.99, -0.005}},
      {"RightHand", 20, {-0.44, 0.85, -0.005}},
      {"RightThumb", 21, {-0.455, 0.828, 0.018}},
      {"RightFingers", 21, {-0.495, 0.795, -0.005}},
      {"RightFingerTips", 23, {-0.515, 0.771, -0.005}},
      {"RightUpperLeg", 0, {-0.082, 0.76, 0}},
      {"RightLowerLeg", 25, {-0.098, 0.43, 0.005}},
      {"RightFoot", 26, {-0.11, 0.085, -0.01}},
      {"RightToes", 27, {-0.115, 0.025, 0.085}},
  }};
  return kJoints;
}

}  // namespace Kivos::Pack
