#pragma once

#include <memory>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "pack/art/model.h"
#include "pack/motion/stance.h"

namespace Kivos::Pack {

/// Every clip and pose of a body, the looping idle first.
std::vector<std::shared_ptr<const Engine::AnimationClip>> BuildClips(BodyType body);

/// A moment of a clip.
struct Frame {
  std::shared_ptr<const Engine::AnimationClip> Clip;
  float Time;
  BonePose Pose;  ///< The clip's pose then.
};

/// The frames that stretch tops the furthest: the cheer's highest, with both hands up, and the dance's widest.
std::vector<Frame> StretchingFrames(BodyType body);

/// The idle, with a trigger for each of its variations and `CycleIdleBehavior` to set them.
Engine::AnimatorController BuildIdleAnimator(BodyType body);

}  // namespace Kivos::Pack
