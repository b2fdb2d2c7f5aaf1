/*
 * Advances a number along a straight line by the time fed to it, and calls back once at the end.
 */
#include "ui/framework/widgets/float_animation.h"

#include <algorithm>
#include <cmath>

namespace Kivos::UI {

void FloatAnimation::Animate(float start, float end, float duration, std::function<void()> callback) {
  delta_ = 0;
  start_ = start;
  end_ = end;
  duration_ = duration;
  callback_ = std::move(callback);
  isRunning_ = true;
}

void FloatAnimation::UpdateAnimation(float dt) {
  if (!isRunning_) return;
  delta_ += dt;
  progress_ = duration_ <= 0 ? 1 : std::clamp(delta_ / duration_, 0.0f, 1.0f);
  // With a duration of 0.5, a `dt` of 0.125 gives progress 0.25, so from 1 to 0 the value is 0.75.
  animatedValue_ = std::lerp(start_, end_, progress_);
  if (progress_ < 1) return;
  // A copy, because the callback may call `Animate`.
  if (const auto callback = callback_) callback();
  isRunning_ = false;
}

}  // namespace Kivos::UI
