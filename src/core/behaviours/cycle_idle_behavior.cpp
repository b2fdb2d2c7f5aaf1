/*
 * Entering the state records the time and draws a new wait; the updates measure against both and
 * act at most once per entry.
 */
#include "core/behaviours/cycle_idle_behavior.h"

#include <QRandomGenerator>
#include <cmath>

#include "engine/runtime/frame_loop.h"

namespace Kivos::Core {

void CycleIdleBehavior::OnStateEnter(Engine::Animator& /*animator*/, const Engine::AnimatorState& state) {
  const auto share = static_cast<float>(QRandomGenerator::global()->generateDouble());
  const float length = state.Clip ? state.Clip->Length : 0;
  enterBaseIdleTime_ = Engine::FrameLoop::Instance().Time();
  // A clip of 4 seconds with cycles 1 to 3 and a share of 0.5 waits 4 * 2 = 8 seconds.
  baseIdleSwitchTime_ = length * std::lerp(BaseIdleMinMaxCycles.x, BaseIdleMinMaxCycles.y, share);
  selectedNextIdle_ = false;
}

void CycleIdleBehavior::OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorState& /*state*/) {
  if (selectedNextIdle_ || Engine::FrameLoop::Instance().Time() - enterBaseIdleTime_ <= baseIdleSwitchTime_) return;
  selectedNextIdle_ = true;

  QStringList triggers = animator.Triggers();
  // With a single trigger nothing is removed, or the list would be empty.
  if (!AllowRepeatIdles && triggers.size() > 1) triggers.removeOne(lastIdleTrigger_);
  if (triggers.isEmpty()) return;
  lastIdleTrigger_ = triggers[QRandomGenerator::global()->bounded(triggers.size())];
  animator.SetTrigger(lastIdleTrigger_);
}

}  // namespace Kivos::Core
