/*
 * Moves the fill towards the set progress frame by frame, and raises its event when the drawn
 * width, not just the progress, is full.
 */
#include "ui/account/onboarding/loading_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/tween.h"

namespace Kivos::UI {
namespace {

constexpr float kSmoothTime = 0.1f;

}  // namespace

void LoadingBar::SetProgress(float value) {
  progress_ = std::clamp(value, 0.0f, 1.0f);
}

void LoadingBar::Update() {
  const auto full = static_cast<float>(width());
  const auto current = static_cast<float>(progressBar_->width());
  float next = Engine::SmoothDamp(current, full * progress_, velocity_, kSmoothTime, DeltaTime());
  // SmoothDamp nears its target in ever smaller steps, so the end is snapped: at a width of 300, a
  // fill of 299.95 becomes 300.
  if (progress_ == 1 && std::abs(full - next) < 0.1f) next = full;
  progressBar_->setWidth(next);
  if (next < full) return;
  // Disabled before the event is raised, so that a handler may enable the bar again without this
  // line undoing it.
  SetEnabled(false);
  OnProgressBarFilled.Invoke();
}

}  // namespace Kivos::UI
