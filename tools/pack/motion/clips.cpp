/*
 * Samples the moves at even steps and bakes them into animation clips, then wires the idle ones
 * into an animator controller. KeyTimes picks the moments, Solve turns the stance at each into a
 * bone pose, and AddKey writes that pose into tracks. StretchingFrames scores poses at the same
 * moments, so a frame it returns lies exactly on a key of its clip. Nothing is cached here: each
 * call bakes its clips again.
 */
#include "pack/motion/clips.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/behaviours/cycle_idle_behavior.h"
#include "pack/motion/moves.h"

namespace Kivos::Pack {
namespace {

using Engine::AnimationTrack;
using Engine::TrackProperty;
using glm::vec3;

constexpr float kKeysPerSecond = 30;

// The comparison is with the value as stored, flipped or not, so a run of keys stays on one side.
// Positions and scales are left alone, as negating them would change them, while q and -q are the
// same rotation.
void AddKey(AnimationTrack& track, float time, glm::vec4 value) {
  // Of a rotation's two quaternions, the one nearer the last key, for programs that do not look for the short way.
  const bool flipped =
      track.Property == TrackProperty::Rotation && !track.Values.empty() && glm::dot(track.Values.back(), value) < 0;
  track.Times.push_back(time);
  track.Values.push_back(flipped ? -value : value);
}

/// The times of a move's keys: the first is 0 and the last its length.
std::vector<float> KeyTimes(const Move& move) {
  // A length of 4 gives 120 steps and 121 keys; 0 gives no step and the single key 0, where the
  // test below avoids 0 / 0. The steps are stretched to fit, so the last key is the length
  // exactly.
  const float steps = std::round(move.Length * kKeysPerSecond);
  std::vector<float> times;
  for (int key = 0; key <= static_cast<int>(steps); ++key)
    times.push_back(key == 0 ? 0 : move.Length * (static_cast<float>(key) / steps));
  return times;
}

std::shared_ptr<const Engine::AnimationClip> Bake(const Move& move, BodyType body) {
  const auto trackOf = [](Bone bone, TrackProperty property) {
    return AnimationTrack{.Target = Skeleton().at(static_cast<int>(bone)).Name, .Property = property};
  };
  std::vector<AnimationTrack> tracks;
  tracks.reserve(kBoneCount + 3);
  for (int bone = 0; bone < kBoneCount; ++bone)
    tracks.push_back(trackOf(static_cast<Bone>(bone), TrackProperty::Rotation));
  // Kept apart until the end, because the loop finds a bone's rotation track by the bone's number
  // in tracks.
  AnimationTrack hips = trackOf(Bone::Hips, TrackProperty::Position);
  AnimationTrack leftEye = trackOf(Bone::LeftEye, TrackProperty::Scale);
  AnimationTrack rightEye = trackOf(Bone::RightEye, TrackProperty::Scale);

  for (const float time : KeyTimes(move)) {
    const BonePose pose = Solve(move.At(body, time));
    for (int bone = 0; bone < kBoneCount; ++bone) {
      AddKey(tracks[bone], time, Engine::AsTrackValue(glm::normalize(pose.Rotations.at(bone))));
    }
    AddKey(hips, time, {pose.Hips, 0});
    AddKey(leftEye, time, {1, pose.EyeHeight, 1, 0});
    AddKey(rightEye, time, {1, pose.EyeHeight, 1, 0});
  }
  tracks.insert(tracks.end(), {hips, leftEye, rightEye});
  return std::make_shared<Engine::AnimationClip>(move.Name, move.Length, move.Kind == MoveKind::Idle,
                                                 std::move(tracks));
}

}  // namespace

std::vector<std::shared_ptr<const Engine::AnimationClip>> BuildClips(BodyType body) {
  std::vector<std::shared_ptr<const Engine::AnimationClip>> clips;
  for (const Move& move : Moves()) clips.push_back(Bake(move, body));
  return clips;
}

std::vector<Frame> StretchingFrames(BodyType body) {
  const auto best = [body](const char* name, const std::function<float(vec3, vec3)>& score) {
    const Move& move = *std::ranges::find(Moves(), std::string_view(name), &Move::Name);
    Frame frame{Bake(move, body), 0, {}};
    float highest = -INFINITY;
    for (const float time : KeyTimes(move)) {
      const BonePose pose = Solve(move.At(body, time));
      const auto skinning = Skinning(pose);
      const auto at = [&skinning](Bone bone) {
        return vec3(skinning.at(static_cast<int>(bone)) * glm::vec4(PositionOf(bone), 1));
      };
      // Strictly above, so the earliest of equal keys wins.
      if (const float value = score(at(Bone::LeftHand), at(Bone::RightHand)); value > highest) {
        highest = value;
        frame.Time = time;
        frame.Pose = pose;
      }
    }
    return frame;
  };
  // The lower hand counts, so hands at 1.8 and 1.2 score 1.2 and one raised arm is not enough.
  return {best("cheer", [](vec3 left, vec3 right) { return std::min(left.y, right.y); }),
          best("dance", [](vec3 left, vec3 right) { return std::abs(left.x - right.x); })};
}

Engine::AnimatorController BuildIdleAnimator(BodyType body) {
  constexpr float kFade = 0.5F;
  const Move& idle = Moves().front();
  Engine::AnimatorController controller{.Name = QString(LabelOf(body)) + " idle"};
  controller.States.push_back({idle.Name, Bake(idle, body), {}, {Core::CycleIdleBehavior::kTypeName}});
  for (const Move& move : Moves()) {
    if (move.Kind != MoveKind::IdleVariation) continue;
    // Taken before the state is added, so it is the index that state will get: 1 for the first
    // variation, after the idle at 0.
    const auto state = static_cast<int>(controller.States.size());
    controller.Triggers.append(move.Name);
    controller.States.front().Transitions.push_back({.To = state, .Trigger = move.Name, .Duration = kFade});
    controller.States.push_back({move.Name, Bake(move, body), {{.To = 0, .ExitTime = 0.96F, .Duration = kFade}}, {}});
  }
  return controller;
}

}  // namespace Kivos::Pack
