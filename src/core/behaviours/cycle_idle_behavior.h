#pragma once

#include <QString>

#include <glm/vec2.hpp>

#include "engine/animation/animator.h"

namespace Kivos::Core {

/// On the base idle of an avatar's animator: lets it play for a while, then sets one of the animator's triggers at
/// random, which starts a variation.
class CycleIdleBehavior : public Engine::StateBehaviour {
 public:
  /// The name by which controllers ask for it.
  static constexpr char kTypeName[] = "CycleIdleBehavior";

  /// The fewest and the most plays of the base idle before a variation.
  glm::vec2 BaseIdleMinMaxCycles{1, 3};
  /// Whether one variation may come twice in a row. The only one that there is always may.
  bool AllowRepeatIdles = false;

  void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorState& state) override;
  void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorState& state) override;

 private:
  double enterBaseIdleTime_ = 0;
  float baseIdleSwitchTime_ = 0;
  QString lastIdleTrigger_;
  bool selectedNextIdle_ = false;
};

}  // namespace Kivos::Core
