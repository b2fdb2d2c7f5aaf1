#pragma once

#include <memory>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "pack/art/model.h"

namespace Kivos::Pack {

/// Every clip and pose of a body, the looping idle first.
std::vector<std::shared_ptr<const Engine::AnimationClip>> BuildClips(BodyType body);

/// The idle, with a trigger for each of its variations and `CycleIdleBehavior` to set them.
Engine::AnimatorController BuildIdleAnimator(BodyType body);

}  // namespace Kivos::Pack
