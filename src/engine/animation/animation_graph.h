#pragma once

#include <QPointer>
#include <memory>

#include "engine/animation/animator.h"

namespace Kivos::Engine {

/// Takes an animator over and holds one clip at a set time, for as long as the graph exists. The clock does not move
/// the clip, and the animator's own states wait. A newer graph on the same animator replaces this one.
class AnimationGraph {
 public:
  AnimationGraph(Animator& animator, std::shared_ptr<const AnimationClip> clip);
  ~AnimationGraph();
  AnimationGraph(const AnimationGraph&) = delete;
  AnimationGraph& operator=(const AnimationGraph&) = delete;

  /// In seconds; 0 at first. It shows in the next frame that is drawn.
  void SetTime(double seconds) { time_ = seconds; }
  ClipMoment Moment() const { return {clip_.get(), time_}; }

  /// Poses the bones now.
  void Evaluate() const;

 private:
  QPointer<Animator> animator_;
  std::shared_ptr<const AnimationClip> clip_;
  double time_ = 0;
};

}  // namespace Kivos::Engine
