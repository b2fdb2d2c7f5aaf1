/*
 * Lets a clip take over an animator by way of the animator's graph_ pointer, which the latest
 * graph holds.
 */
#include "engine/animation/animation_graph.h"

#include <utility>

namespace Kivos::Engine {

AnimationGraph::AnimationGraph(Animator& animator, std::shared_ptr<const AnimationClip> clip)
    : animator_(&animator), clip_(std::move(clip)) {
  animator.graph_ = this;
}

AnimationGraph::~AnimationGraph() {
  // The animator may be gone already, or a newer graph may hold it, whose claim must stay.
  if (animator_ && animator_->graph_ == this) animator_->graph_ = nullptr;
}

void AnimationGraph::Evaluate() const {
  if (animator_) animator_->Evaluate();
}

}  // namespace Kivos::Engine
