#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/poser.h"
#include "engine/runtime/component.h"

namespace Kivos::Engine {

class AnimationGraph;
class Animator;

/// Code that runs with one state of an animator. Each animator has its own, which lasts as long as its controller.
class StateBehaviour {
 public:
  virtual ~StateBehaviour() = default;

  /// As the cross-fade into the state begins.
  virtual void OnStateEnter(Animator& /*animator*/, const AnimatorState& /*state*/) {}
  /// In each later frame, until the next state is entered.
  virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorState& /*state*/) {}
  virtual void OnStateExit(Animator& /*animator*/, const AnimatorState& /*state*/) {}
};

/// Plays a controller's states on the bones and blend shapes at and below its object, late in every frame.
///
/// Bones are found by name each time, so they can be made, replaced or reset at any moment. An animator that is enabled
/// anew begins again at the first state.
class Animator : public Component {
 public:
  const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }
  /// Begins at its first state, unless it is the controller that is already playing. Null for none.
  void SetController(std::shared_ptr<const AnimatorController> controller);

  /// Lets controllers name `T` as a state's behaviour. A name that was never added is passed over.
  template <class T>
  void AddBehaviourType(const QString& name) {
    behaviourTypes_[name] = [] { return std::make_unique<T>(); };
  }

  /// The controller's trigger parameters.
  QStringList Triggers() const { return controller_ ? controller_->Triggers : QStringList(); }
  /// The trigger stays set until a transition takes it.
  void SetTrigger(const QString& name) { triggers_.insert(name); }

  /// The state that is playing or being faded into; null before the first frame and without a controller.
  const AnimatorState* CurrentState() const;
  bool IsInTransition() const { return fading_.has_value(); }

  /// Poses the bones now, as the end of this frame would, without moving time on.
  void Evaluate();

 private:
  friend class AnimationGraph;

  struct Playback {
    int State = 0;
    double Time = 0;
  };
  struct Fade {
    Playback From;
    float Duration = 0;
  };
  using Behaviours = std::vector<std::shared_ptr<StateBehaviour>>;

  void OnEnable() override { Restart(); }
  void LateUpdate() override;
  void Restart();
  void Advance(float seconds);
  void Enter(int state);
  void Notify(void (StateBehaviour::*step)(Animator&, const AnimatorState&));
  const AnimatorTransition* DueTransition(double before, double now) const;
  ClipMoment MomentOf(Playback playback) const;

  std::shared_ptr<const AnimatorController> controller_;
  std::map<QString, std::function<std::unique_ptr<StateBehaviour>()>> behaviourTypes_;
  std::map<int, Behaviours> behaviours_;
  std::set<QString> triggers_;
  std::optional<Playback> playing_;
  std::optional<Fade> fading_;
  const AnimationGraph* graph_ = nullptr;
  Poser poser_;
};

}  // namespace Kivos::Engine
