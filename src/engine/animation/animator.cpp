/*
 * Moves a controller's state machine on each frame and hands the resulting clip moments to the
 * poser. Advance adds the time, tells the behaviours through Notify, then asks DueTransition for a
 * way out. A behaviour may replace the controller during a Notify, so the code after one looks at
 * playing_ again. playing_ is set only while controller_ has states, which CurrentState and
 * MomentOf rely on.
 */
#include "engine/animation/animator.h"

#include <cmath>
#include <utility>

#include <glm/common.hpp>

#include "engine/animation/animation_graph.h"
#include "engine/runtime/frame_loop.h"

namespace Kivos::Engine {

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  if (controller == controller_) return;
  controller_ = std::move(controller);
  behaviours_.clear();
  Restart();
}

const AnimatorState* Animator::CurrentState() const {
  return playing_ ? &controller_->States.at(playing_->State) : nullptr;
}

void Animator::Restart() {
  playing_.reset();
  fading_.reset();
  triggers_.clear();
}

void Animator::LateUpdate() {
  if (!graph_ && controller_ && !controller_->States.empty()) Advance(FrameLoop::Instance().DeltaTime());
  Evaluate();
}

void Animator::Evaluate() {
  if (graph_) {
    poser_.Apply(Object(), graph_->Moment());
  } else if (playing_ && fading_) {
    const float share = glm::smoothstep(0.0F, fading_->Duration, static_cast<float>(playing_->Time));
    poser_.Apply(Object(), MomentOf(fading_->From), MomentOf(*playing_), share);
  } else {
    const bool hasStates = controller_ && !controller_->States.empty();
    // Before the first Advance, the default Playback shows state 0 at time 0. Without states, the
    // empty moment gives the rest pose.
    poser_.Apply(Object(), hasStates ? MomentOf(playing_.value_or(Playback{})) : ClipMoment{});
  }
}

void Animator::Advance(float seconds) {
  if (!playing_) {
    Enter(0);
    return;
  }
  const double before = playing_->Time;
  const Playback now{playing_->State, before + seconds};
  playing_ = now;
  if (fading_) {
    fading_->From.Time += seconds;
    // Enter starts a state at 0, so the new state's time is also the time spent fading.
    if (now.Time >= fading_->Duration) fading_.reset();
  }
  Notify(&StateBehaviour::OnStateUpdate);

  // A behaviour may have changed the controller, and a cross-fade is never cut short.
  const AnimatorTransition* due = playing_ && !fading_ ? DueTransition(before, now.Time) : nullptr;
  if (!due) return;
  // Copied, because a behaviour's OnStateExit may free the controller that due points into.
  const AnimatorTransition transition = *due;
  triggers_.erase(transition.Trigger);
  Notify(&StateBehaviour::OnStateExit);
  if (!playing_) return;
  if (transition.Duration > 0) fading_ = Fade{now, transition.Duration};
  Enter(transition.To);
}

void Animator::Enter(int state) {
  playing_ = Playback{state, 0};
  // Behaviours are made on the first entry and reused on later ones, until the controller changes.
  if (const auto [entry, isNew] = behaviours_.try_emplace(state); isNew) {
    for (const QString& name : CurrentState()->Behaviours) {
      if (const auto type = behaviourTypes_.find(name); type != behaviourTypes_.end()) {
        entry->second.push_back(type->second());
      }
    }
  }
  Notify(&StateBehaviour::OnStateEnter);
}

void Animator::Notify(void (StateBehaviour::*step)(Animator&, const AnimatorState&)) {
  if (!playing_) return;
  // Copies, which outlive a behaviour's change of controller.
  const std::shared_ptr<const AnimatorController> controller = controller_;
  const int state = playing_->State;
  const Behaviours behaviours = behaviours_[state];
  for (const auto& behaviour : behaviours) (*behaviour.*step)(*this, controller->States.at(state));
}

const AnimatorTransition* Animator::DueTransition(double before, double now) const {
  const AnimatorState& state = *CurrentState();
  const double length = state.Clip ? state.Clip->Length : 0;
  const auto isReached = [&](float exitTime) {
    // A length of 0 also stands for a missing clip, so it must be tested before Clip is read.
    if (length == 0 || !state.Clip->IsLooping) return now >= exitTime * length;
    // Compares how often the exit point was passed: at length 2 and exit time 0.75, a step from
    // 1.4 to 1.6 goes from floor(-0.05) = -1 to floor(0.05) = 0. It holds for that frame alone, so
    // a trigger set later waits for the next lap.
    return std::floor(now / length - exitTime) > std::floor(before / length - exitTime);
  };
  for (const AnimatorTransition& transition : state.Transitions) {
    const bool triggered = transition.Trigger.isEmpty() || triggers_.contains(transition.Trigger);
    if (triggered && (!transition.ExitTime || isReached(*transition.ExitTime))) return &transition;
  }
  return nullptr;
}

ClipMoment Animator::MomentOf(Playback playback) const {
  return {controller_->States.at(playback.State).Clip.get(), playback.Time};
}

}  // namespace Kivos::Engine
