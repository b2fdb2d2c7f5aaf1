#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace Kivos::Engine {

/// A way out of an animator state. It is taken once all of its conditions hold.
struct AnimatorTransition {
  int To = 0;       ///< Index of the next state.
  QString Trigger;  ///< Must be set, and is reset when the transition is taken. Empty for none.
  /// The part of the clip that must have played, from 0 to 1. In a looping state it holds each time that point passes.
  std::optional<float> ExitTime;
  float Duration = 0.25F;  ///< Seconds of cross-fade.
};

/// One clip that an animator can be playing, with the ways on from it.
struct AnimatorState {
  QString Name;
  std::shared_ptr<const AnimationClip> Clip;
  std::vector<AnimatorTransition> Transitions;  ///< The first that holds is taken.
  QStringList Behaviours;                       ///< Type names: see `Animator::AddBehaviourType`.
};

/// The states and triggers of an animator, as plain data. The first state is the one it starts in.
struct AnimatorController {
  QString Name;
  QStringList Triggers;
  std::vector<AnimatorState> States;

  /// Reads the form that docs/rendering.md describes, taking the clips it names from `clips`. Throws `Error`.
  static AnimatorController FromJson(const QByteArray& json,
                                     std::span<const std::shared_ptr<const AnimationClip>> clips);
  /// The form that `FromJson` reads.
  QByteArray ToJson() const;
};

}  // namespace Kivos::Engine
