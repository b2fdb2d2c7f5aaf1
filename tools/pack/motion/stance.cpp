#include "pack/motion/stance.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace Kivos::Pack {
namespace {

using glm::quat;
using glm::vec3;

constexpr float kRestRaise = 45;
/// A standing leg stops this short of straight, where a knee would snap.
constexpr float kLongestReach = 0.9985F;

quat AboutX(float degrees) {
  return glm::angleAxis(glm::radians(degrees), vec3(1, 0, 0));
}
quat AboutY(float degrees) {
  return glm::angleAxis(glm::radians(degrees), vec3(0, 1, 0));
}
quat AboutZ(float degrees) {
  return glm::angleAxis(glm::radians(degrees), vec3(0, 0, 1));
}

quat RotationOf(Turn turn, float share = 1) {
  return AboutY(turn.Yaw * share) * AboutX(turn.Bow * share) * AboutZ(-turn.Lean * share);
}

/// Both sides are solved as the left one; this writes the result to the side that is meant.
class Side {
 public:
  Side(BonePose& pose, bool left) : pose_(pose), left_(left) {}

  vec3 Mirrored(vec3 point) const { return left_ ? point : vec3(-point.x, point.y, point.z); }
  quat Mirrored(quat turn) const { return left_ ? turn : quat(turn.w, turn.x, -turn.y, -turn.z); }
  void Set(Bone bone, quat local) const {
    pose_.Rotations.at(static_cast<int>(left_ ? bone : RightOf(bone))) = Mirrored(local);
  }

 private:
  BonePose& pose_;
  bool left_;
};

void SolveArm(const Arm& arm, const Side& side) {
  // The collar bone takes a share of a high arm, as a real one does, and keeps the shoulder from pinching.
  const quat shoulder = AboutZ(arm.Shrug + 0.22F * std::max(arm.Raise - 50, 0.0F));
  const quat swung = AboutX(-arm.Swing) * AboutZ(arm.Raise);
  const quat bent = swung * AboutY(arm.Twist) * AboutX(-arm.Elbow);
  // A limb is round, so its twist can be spread over shoulder, elbow and wrist, and none of them is wrung thin.
  const quat hanging = AboutZ(-kRestRaise);
  const quat upper = swung * AboutY(0.35F * arm.Twist) * hanging;
  const quat lower = bent * AboutY(0.5F * arm.Roll - 0.3F * arm.Twist) * hanging;
  const quat hand = bent * AboutY(arm.Roll) * AboutZ(-arm.Flex) * AboutX(-arm.Tilt) * hanging;

  side.Set(Bone::LeftShoulder, shoulder);
  side.Set(Bone::LeftUpperArm, glm::inverse(shoulder) * upper);
  side.Set(Bone::LeftLowerArm, glm::inverse(upper) * lower);
  side.Set(Bone::LeftHand, glm::inverse(lower) * hand);
  side.Set(Bone::LeftFingers, AboutZ(-72 * arm.Curl));
  side.Set(Bone::LeftFingerTips, AboutZ(-85 * arm.Curl));
  side.Set(Bone::LeftThumb, glm::inverse(hanging) * AboutY(-38 * arm.Curl) * AboutX(14 * arm.Curl) * hanging);
}

/// The left leg's joints, for a given turn of the hips and place of the foot.
struct Leg {
  Leg(const Foot& foot, vec3 hips, quat hipsTurn)
      : Sole(AboutY(foot.Splay) * AboutX(foot.Heel)),
        Hip(hips + hipsTurn * (PositionOf(Bone::LeftUpperLeg) - PositionOf(Bone::Hips))) {
    // A foot rocks on its ball or on its heel.
    const vec3 ankle = PositionOf(Bone::LeftFoot);
    const vec3 pivot = foot.Heel >= 0 ? PositionOf(Bone::LeftToes) - ankle : vec3(0, -ankle.y, -0.04F);
    Ankle = ankle + vec3(foot.Out, foot.Up, foot.Forward) + AboutY(foot.Splay) * pivot - Sole * pivot;
  }

  static vec3 Thigh() { return PositionOf(Bone::LeftLowerLeg) - PositionOf(Bone::LeftUpperLeg); }
  static vec3 Shin() { return PositionOf(Bone::LeftFoot) - PositionOf(Bone::LeftLowerLeg); }

  /// How far the hip must sink for the leg to reach the foot.
  float Shortfall() const {
    const float reach = kLongestReach * (glm::length(Thigh()) + glm::length(Shin()));
    const vec3 span = Hip - Ankle;
    return span.y - std::sqrt(std::max(reach * reach - span.x * span.x - span.z * span.z, 0.0F));
  }

  quat Sole;
  vec3 Hip, Ankle;
};

void SolveLeg(const Foot& foot, const Leg& leg, quat hipsTurn, const Side& side) {
  const float thigh = glm::length(Leg::Thigh());
  const float shin = glm::length(Leg::Shin());
  const float span = glm::distance(leg.Hip, leg.Ankle);
  const vec3 down = (leg.Ankle - leg.Hip) / span;
  const quat facing = glm::slerp(hipsTurn, AboutY(foot.Splay), 0.7F);
  const vec3 ahead = glm::normalize(glm::cross(down, glm::cross(facing * vec3(0, 0, 1), down)));
  const float along = (thigh * thigh - shin * shin + span * span) / (2 * span);
  const vec3 knee = leg.Hip + down * along + ahead * std::sqrt(std::max(thigh * thigh - along * along, 0.0F));

  const auto aim = [](quat from, vec3 rest, vec3 towards) {
    return quat(glm::normalize(from * rest), glm::normalize(towards)) * from;
  };
  const quat upper = aim(facing, Leg::Thigh(), knee - leg.Hip);
  const quat lower = aim(upper, Leg::Shin(), leg.Ankle - knee);
  side.Set(Bone::LeftUpperLeg, glm::inverse(hipsTurn) * upper);
  side.Set(Bone::LeftLowerLeg, glm::inverse(upper) * lower);
  side.Set(Bone::LeftFoot, glm::inverse(lower) * leg.Sole);
  const float planted = 1 - glm::smoothstep(0.0F, 0.04F, foot.Up);
  side.Set(Bone::LeftToes, AboutX(-std::max(foot.Heel, 0.0F) * planted));
}

}  // namespace

BonePose Solve(const Stance& stance) {
  BonePose pose{.Hips = PositionOf(Bone::Hips) + stance.Shift, .EyeHeight = 1 - 0.92F * stance.Blink};
  pose.Rotations.fill(quat(1, 0, 0, 0));
  const Side left(pose, true);
  const Side right(pose, false);

  const quat hips = RotationOf(stance.Hips);
  left.Set(Bone::Hips, hips);
  left.Set(Bone::Spine, RotationOf(stance.Chest, 0.5F));
  left.Set(Bone::Chest, RotationOf(stance.Chest, 0.5F));
  left.Set(Bone::Neck, RotationOf(stance.Head, 0.4F));
  left.Set(Bone::Head, RotationOf(stance.Head, 0.6F));
  SolveArm(stance.LeftArm, left);
  SolveArm(stance.RightArm, right);

  const auto legOf = [&](const Foot& foot, const Side& side) {
    return Leg(foot, side.Mirrored(pose.Hips), side.Mirrored(hips));
  };
  pose.Hips.y -= std::max({0.0F, legOf(stance.LeftFoot, left).Shortfall(), legOf(stance.RightFoot, right).Shortfall()});
  SolveLeg(stance.LeftFoot, legOf(stance.LeftFoot, left), hips, left);
  SolveLeg(stance.RightFoot, legOf(stance.RightFoot, right), right.Mirrored(hips), right);
  return pose;
}

std::array<glm::mat4, kBoneCount> Skinning(const BonePose& pose) {
  std::array<glm::mat4, kBoneCount> placed{};
  std::array<glm::mat4, kBoneCount> skinning{};
  for (int bone = 0; bone < kBoneCount; ++bone) {
    const Joint& joint = Skeleton()[bone];
    const bool eye = bone == static_cast<int>(Bone::LeftEye) || bone == static_cast<int>(Bone::RightEye);
    // Bones are not turned at rest, so each stands at its offset from its parent.
    const glm::mat4 local =
        glm::translate(glm::mat4(1),
                       joint.Parent < 0 ? pose.Hips : joint.Position - Skeleton()[joint.Parent].Position) *
        glm::mat4_cast(pose.Rotations.at(bone)) * glm::scale(glm::mat4(1), vec3(1, eye ? pose.EyeHeight : 1, 1));
    placed[bone] = joint.Parent < 0 ? local : placed[joint.Parent] * local;
    skinning[bone] = glm::translate(placed[bone], -joint.Position);
  }
  return skinning;
}

Arm Between(const Arm& from, const Arm& to, float share) {
  Arm arm;
  for (const auto angle : {&Arm::Raise, &Arm::Swing, &Arm::Twist, &Arm::Elbow, &Arm::Roll, &Arm::Flex, &Arm::Tilt,
                           &Arm::Curl, &Arm::Shrug}) {
    arm.*angle = std::lerp(from.*angle, to.*angle, share);
  }
  return arm;
}

}  // namespace Kivos::Pack
