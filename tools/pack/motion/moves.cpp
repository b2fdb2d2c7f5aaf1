/*
 * Describes each move as a function from body type and time to a Stance, and lists them in a table
 * for the clips to be sampled from. The idle and its variations build on Breathing, which itself
 * builds on AtEase, as the captured moves other than the hero do directly. Offsets are often added
 * in place, so the order matters: a part assigned whole drops what was added to it before. Motion
 * spreads through the body by giving parts the same curve with different lags. The functions hold
 * no state, so moments can be computed in any order.
 */
#include "pack/motion/moves.h"

#include "pack/motion/timing.h"

namespace Kivos::Pack {
namespace {

// Both the length of the idle moves and the period of Breathing, which so ends in the pose it
// began with. The variations time their steps in seconds against it: LookAround's last one ends at
// 3.95.
constexpr float kIdleLength = 4;

constexpr Arm kHandOnHip = {
    .Raise = 51, .Swing = -12, .Twist = -64, .Elbow = 80, .Roll = -50, .Flex = -24, .Curl = 0.75F};
constexpr Arm kHandsUp = {.Raise = 116, .Swing = 14, .Twist = 70, .Elbow = 30, .Curl = 0.05F};

/// Puts the weight on the left leg, or below 0 on the right: that hip goes out and up, and the shoulders answer it.
void ShiftWeight(Stance& stance, float side) {
  // Adds to what is there, so calls build up: 0.7 from AtEase and 0.3 from Breathing lean the hips
  // by -3.2 in all.
  stance.Shift.x += 0.022F * side;
  stance.Hips.Lean -= 3.2F * side;
  stance.Chest.Lean += 4.4F * side;
  stance.Head.Lean -= 0.6F * side;
  // The arm on that side must clear the hip.
  stance.LeftArm.Raise += 3 * std::max(side, 0.0F);
  stance.RightArm.Raise += 3 * std::max(-side, 0.0F);
}

/// Standing with soft elbows and half-open hands, never quite symmetrical.
Stance AtEase(BodyType body) {
  const bool female = body == BodyType::Female;
  Stance stance;
  stance.LeftArm = {.Raise = female ? 20.0F : 18.0F,
                    .Swing = -6,
                    .Twist = female ? -24.0F : -20.0F,
                    .Elbow = female ? 20.0F : 17.0F,
                    .Roll = female ? 6.0F : 4.0F,
                    .Flex = female ? -5.0F : 2.0F,
                    .Curl = female ? 0.2F : 0.28F,
                    .Shrug = -3};
  stance.RightArm = stance.LeftArm;
  stance.RightArm.Elbow += 5;
  stance.RightArm.Curl += 0.06F;
  stance.LeftFoot = {.Out = female ? -0.016F : 0.008F, .Splay = female ? 4.0F : 9.0F};
  stance.RightFoot = {.Out = female ? 0.0F : 0.018F, .Forward = 0.025F, .Splay = female ? 10.0F : 14.0F};
  stance.Head = {.Bow = -1, .Lean = female ? -2.5F : -1.0F};
  // Last, because the arms and head are assigned whole above and would wipe out its changes.
  ShiftWeight(stance, female ? 0.7F : 0.3F);
  return stance;
}

/// One breath and one slow sway. Head and arms trail the trunk.
Stance Breathing(BodyType body, float time) {
  Stance stance = AtEase(body);
  ShiftWeight(stance, 0.3F * Sway(time, kIdleLength));
  const float breath = Sway(time, kIdleLength, 0.7F);
  stance.Chest.Bow -= 1.4F * breath;
  stance.Chest.Yaw += 1.5F * Sway(time, kIdleLength, 0.3F);
  stance.Head.Bow += 1.5F * Sway(time, kIdleLength, 1.0F);
  stance.Head.Lean += 1.4F * Sway(time, kIdleLength, 0.5F);
  stance.Head.Yaw -= 2.0F * Sway(time, kIdleLength, 0.1F);
  for (Arm* arm : {&stance.LeftArm, &stance.RightArm}) {
    arm->Shrug += 1.4F * breath;
    arm->Raise += 0.8F * Sway(time, kIdleLength, 1.0F);
    arm->Elbow += 2.2F * Sway(time, kIdleLength, 1.2F);
    arm->Curl += 0.04F * Sway(time, kIdleLength, 1.5F);
  }
  return stance;
}

Stance Idle(BodyType body, float time) {
  Stance stance = Breathing(body, time);
  stance.Blink = BlinkAt(time, 2.6F);
  return stance;
}

/// The head leads, with a blink; the shoulders and the weight come after.
Stance LookAround(BodyType body, float time) {
  // The weights 1, -1.85 and 0.85 sum to 0, so the look ends where it began. Between steps it
  // rests at 1 and then -0.85, which turns the head by 21 one way and 17.85 the other.
  const auto look = [](float t) {
    return Settle(t, 0.3F, 1.0F) - 1.85F * Settle(t, 1.6F, 2.4F) + 0.85F * Ease(t, 3.0F, 3.6F);
  };
  Stance stance = Breathing(body, time);
  stance.Head.Yaw += 21 * look(time);
  stance.Head.Lean += 4 * look(time - 0.1F);
  stance.Head.Bow += 5 * Hold(time, 1.6F, 1.9F, 1.85F, 2.3F) - 5 * Hold(time, 2.0F, 2.5F, 3.0F, 3.5F);
  stance.Chest.Yaw += 7 * look(time - 0.12F);
  stance.Hips.Yaw += 3 * look(time - 0.2F);
  // The difference of two delayed copies is 0 while the look is steady, so the arms swing only as
  // it changes, in opposite directions.
  stance.LeftArm.Swing += 5 * (look(time - 0.1F) - look(time - 0.35F));
  stance.RightArm.Swing -= 5 * (look(time - 0.1F) - look(time - 0.35F));
  ShiftWeight(stance, -0.9F * Hold(time, 1.7F, 2.7F, 3.0F, 3.9F));
  stance.Blink = BlinkAt(time, 0.45F) + BlinkAt(time, 1.8F) + BlinkAt(time, 3.2F);
  return stance;
}

/// Lifts a forearm to look the sleeve over, then looks up, pleased.
Stance AdmireOutfit(BodyType body, float time) {
  const auto lift = [time](float lag) { return Hold(time - lag, 0.3F, 1.1F, 2.6F, 3.5F); };
  const float turning = Sway(time, 1.5F, 1.0F) * Hold(time, 0.9F, 1.3F, 2.2F, 2.7F);
  Stance stance = Breathing(body, time);
  const Arm shown = {
      .Raise = 34, .Swing = 30, .Twist = -22, .Elbow = 78, .Roll = -45 + 32 * turning, .Flex = -14, .Curl = 0.08F};
  const Arm easy = stance.RightArm;
  stance.RightArm = Between(easy, shown, lift(0.08F));
  stance.RightArm.Flex += 40 * (lift(0.08F) - lift(0.2F));
  stance.LeftArm.Raise += 6 * lift(0.2F);
  const float looking = Hold(time, 0.2F, 0.9F, 2.3F, 2.9F);
  stance.Head.Bow += 13 * looking;
  stance.Head.Yaw -= 12 * looking;
  stance.Head.Lean += 4 * turning + 5 * Hold(time, 2.5F, 3.0F, 3.2F, 3.9F);
  stance.Chest.Yaw -= 7 * lift(0);
  ShiftWeight(stance, 0.4F * lift(0));
  stance.Blink = BlinkAt(time, 0.4F) + BlinkAt(time, 2.55F);
  return stance;
}

/// A hand goes to the hip, and a foot and the head keep time.
Stance TapFoot(BodyType body, float time) {
  const float into = Hold(time, 0.2F, 1.0F, 3.1F, 3.9F);
  const float tapping = Ease(time, 0.8F, 1.1F) - Ease(time, 2.8F, 3.1F);
  // Runs between 0 and tapping, with a beat each half second; the lag sets how far a part trails
  // the heel, which has none.
  const auto beat = [&](float lag) { return tapping * (0.5F + 0.5F * Sway(time, 0.5F, lag)); };
  Stance stance = Breathing(body, time);
  ShiftWeight(stance, 0.6F * into);
  stance.LeftArm = Between(stance.LeftArm, kHandOnHip, std::min(into, 1.0F));
  // into * (1 - into) is 0 at both ends and 0.25 halfway, so this adds at most 7.5. The limits
  // matter if into passes 1: 1.1 would give -0.11.
  stance.LeftArm.Raise += 30 * std::max(into * (1 - into), 0.0F);  // Round the hip, not through it.
  stance.RightFoot.Forward += 0.04F * into;
  stance.RightFoot.Up += 0.06F * std::max(into * (1 - into), 0.0F);
  stance.RightFoot.Splay += 8 * into;
  stance.RightFoot.Heel -= 17 * beat(0);
  stance.Shift.y -= 0.003F * beat(0.25F);
  stance.Head.Bow += 4 * beat(0.31F) - 2 * into;
  stance.Head.Lean += 4 * tapping * Sway(time, 2, 0.9F);
  stance.RightArm.Elbow += 5 * beat(0.33F);
  stance.Blink = BlinkAt(time, 0.7F) + BlinkAt(time, 3.0F);
  return stance;
}

/// Two waves. The forearm drives and the hand whips after it.
Stance Wave(BodyType body, float time) {
  // Half a second, so the one-second clip holds two waves. The lags order the arm: the upper arm
  // at -0.04 leads the elbow at 0, and the hand at 0.06 follows.
  const auto swing = [time](float lag) { return Sway(time, 0.5F, lag); };
  Stance stance = AtEase(body);
  ShiftWeight(stance, 0.35F + 0.12F * Sway(time, 1));
  stance.RightArm = {.Raise = 68 + 3 * swing(-0.04F),
                     .Swing = 16,
                     .Twist = 76,
                     .Elbow = 92 + 15 * swing(0),
                     .Roll = 6,
                     .Flex = -10,
                     .Tilt = 15 * swing(0.06F),
                     .Curl = 0.02F,
                     .Shrug = 3};
  stance.LeftArm.Raise += 1.2F * swing(0.14F);
  stance.Chest.Lean += 2 + 0.8F * swing(0.03F);
  stance.Chest.Yaw += 3;
  stance.Head.Lean += 5 + 2 * Sway(time, 1, 0.12F);
  stance.Head.Yaw -= 4;
  stance.Head.Bow += 0.8F * swing(0.1F) - 1;
  stance.RightFoot.Heel = 9;
  stance.Shift.y -= 0.003F + 0.002F * swing(0.1F);
  return stance;
}

/// Four beats of side-to-side: down on each beat, with the arms pumping against the hips.
Stance Dance(BodyType body, float time) {
  const auto side = [time](float lag) { return Sway(time, 1, lag); };
  // Twice as fast as side, so there is one dip for each swing to either side, four in the two
  // seconds.
  const auto dip = [time](float lag) { return 0.5F + 0.5F * Sway(time, 0.5F, 0.125F + lag); };
  // The second half throws its arms higher than the first.
  const float high = 0.5F - 0.5F * Sway(time, 2);
  // Each part that AtEase sets is assigned whole below, so both body types get the same stance
  // here.
  Stance stance = AtEase(body);
  stance.Shift = {0.05F * side(0), -0.016F - 0.045F * dip(0), -0.012F * dip(0)};
  stance.Hips = {.Bow = 3 * dip(0), .Yaw = 11 * side(0.02F), .Lean = -6 * side(0)};
  stance.Chest = {.Bow = 5 * dip(0.04F) - 3, .Yaw = -19 * side(0.05F), .Lean = 11 * side(0.05F)};
  stance.Head = {.Bow = 8 * dip(0.09F) - 7, .Yaw = 6 * side(0.08F), .Lean = 5 * side(0.14F)};

  const auto arm = [&](float sign) {
    // The two arms' values add up to 1, so one is at the top of its stroke as the other is at the
    // bottom.
    const float pump = 0.5F + 0.5F * sign * side(0.06F);
    const Arm low = {.Raise = 34, .Swing = -6, .Twist = -8, .Elbow = 78, .Roll = -20, .Curl = 0.85F};
    const Arm chest = {.Raise = 42, .Swing = 34, .Twist = 16, .Elbow = 98, .Roll = -20, .Curl = 0.9F};
    const Arm raised = {.Raise = 98, .Swing = 18, .Twist = 72, .Elbow = 56, .Curl = 0.35F, .Shrug = 2};
    Arm result = Between(low, Between(chest, raised, Ease(high, 0.1F, 0.9F)), pump);
    result.Flex = -16 * sign * side(0.3F);
    return result;
  };
  stance.LeftArm = arm(-1);
  stance.RightArm = arm(1);
  const auto foot = [&](float sign) {
    // Grows for the foot that the hips have swung away from: its heel rises towards 30 and its
    // splay falls from 11 towards 2, while the other foot stays planted.
    const float free = Ease(sign * side(0), -0.2F, 1.2F);
    return Foot{.Out = 0.035F, .Splay = 11 - 9 * free, .Heel = 30 * free};
  };
  stance.LeftFoot = foot(-1);
  stance.RightFoot = foot(1);
  stance.Blink = BlinkAt(time, 1.0F);
  return stance;
}

/// A crouch, a leap with both arms up, and a landing that gives at the knees.
Stance Cheer(BodyType body, float time) {
  constexpr float kTakeOff = 0.5F;
  constexpr float kLanding = 0.92F;
  const float flight = std::clamp((time - kTakeOff) / (kLanding - kTakeOff), 0.0F, 1.0F);
  // A parabola that is 0 at take-off and landing and 0.13 in the middle, at 0.71 seconds. The
  // clamp on flight keeps it at 0 before and after.
  const float height = 0.13F * 4 * flight * (1 - flight);
  const auto crouchAt = [](float t) {
    return Ease(t, 0.02F, 0.36F) - Ease(t, 0.32F, 0.56F) + 0.75F * (Ease(t, 0.85F, 1.07F) - Ease(t, 1.02F, 1.5F));
  };
  const float crouch = crouchAt(time);
  const float stretched = Ease(time, 0.4F, 0.54F) - Ease(time, 0.86F, 1.0F);
  const auto up = [time](float lag) { return Hold(time - lag, 0.22F, 0.82F, 0.95F, 1.55F); };

  Stance stance = AtEase(body);
  // Takes back the weight that AtEase put on one leg, so the leap is level; the 0.7 and 0.3 must
  // match those there.
  ShiftWeight(stance, (body == BodyType::Female ? -0.7F : -0.3F) * (Ease(time, 0, 0.3F) - Ease(time, 1.1F, 1.6F)));
  stance.Shift += glm::vec3(0, height + 0.03F * stretched - 0.11F * crouch, -0.045F * crouch);
  stance.Hips.Bow += 13 * crouch;
  stance.Chest.Bow += 11 * crouchAt(time - 0.03F) - 7 * stretched;
  stance.Head.Bow += -13 * crouch + 9 * crouchAt(time - 0.08F) - 6 * stretched;
  for (Arm* arm : {&stance.LeftArm, &stance.RightArm}) {
    const float windUp = Hold(time, 0.02F, 0.34F, 0.28F, 0.5F);
    const float passing = std::max(up(0) * (1 - up(0)), 0.0F);  // The arms fold on their way up and down.
    *arm = Between(*arm, kHandsUp, up(0));
    arm->Swing -= 22 * windUp;
    arm->Raise += 6 * windUp;
    arm->Elbow += 22 * windUp + 270 * passing;
    arm->Curl += 0.5F * windUp + 1.6F * passing;
    arm->Flex += 30 * (up(0) - up(0.06F));
  }
  for (Foot* foot : {&stance.LeftFoot, &stance.RightFoot}) {
    // The feet rise more than the 0.13 of the hips, up to 0.1625 and 0.221, so the legs fold in
    // the air, one more than the other.
    foot->Up = height * (foot == &stance.LeftFoot ? 1.25F : 1.7F);
    foot->Forward -= 0.4F * height;
    foot->Heel = 30 * stretched;
  }
  stance.Blink = BlinkAt(time, 0.3F) + BlinkAt(time, 1.02F);
  return stance;
}

/// For a portrait: the shoulders turned away, the face turned back to the camera and tilted.
Stance Profile(BodyType body, float /*time*/) {
  Stance stance = AtEase(body);
  ShiftWeight(stance, 0.45F);
  stance.Hips.Yaw = -11;
  stance.Chest.Yaw = -5;
  stance.Chest.Bow = -2;
  // Assigned whole, so the head keeps none of the lean from ShiftWeight, while the hips and chest
  // do keep theirs.
  stance.Head = {.Bow = 2, .Yaw = 12, .Lean = -6};
  stance.LeftArm = kHandOnHip;
  stance.LeftFoot.Splay -= 8;
  stance.RightFoot = {.Out = 0.02F, .Forward = 0.02F, .Splay = 24, .Heel = 12};
  return stance;
}

/// Feet apart, fists on the hips, chest out and chin up.
Stance Hero(BodyType /*body*/, float /*time*/) {
  // Starts from an empty stance, not AtEase, so arms and feet match on both sides and the body
  // type plays no part.
  Stance stance;
  stance.Shift.z = 0.012F;
  stance.Hips = {.Yaw = 5};
  stance.Chest = {.Bow = -7, .Yaw = 3};
  stance.Head = {.Bow = 1, .Yaw = -16, .Lean = 2};
  stance.LeftArm = stance.RightArm = kHandOnHip;
  stance.LeftArm.Curl = stance.RightArm.Curl = 1;
  stance.LeftFoot = stance.RightFoot = {.Out = 0.065F, .Splay = 16};
  return stance;
}

// The idle must stay first, as BuildIdleAnimator takes the front move as its resting state, and
// StretchingFrames looks up cheer and dance by name. A length of 0 makes a still with one key.
// Capture moves become clips but get no state in the animator.
constexpr Move kMoves[] = {
    {"idle", MoveKind::Idle, kIdleLength, Idle},
    {"idle-look", MoveKind::IdleVariation, kIdleLength, LookAround},
    {"idle-admire", MoveKind::IdleVariation, kIdleLength, AdmireOutfit},
    {"idle-tap", MoveKind::IdleVariation, kIdleLength, TapFoot},
    {"wave", MoveKind::Capture, 1, Wave},
    {"dance", MoveKind::Capture, 2, Dance},
    {"cheer", MoveKind::Capture, 1.6F, Cheer},
    {"profile", MoveKind::Capture, 0, Profile},
    {"hero", MoveKind::Capture, 0, Hero},
};

}  // namespace

std::span<const Move> Moves() {
  return kMoves;
}

}  // namespace Kivos::Pack
