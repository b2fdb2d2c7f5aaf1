/*
 * Measures run time and the gap between timer events by the frame loop's clock.
 */
#include "services/analytics/analytics_timer.h"

#include "core/event_bus.h"
#include "engine/runtime/frame_loop.h"

namespace Kivos::Services {
namespace {

double Now() {
  return Engine::FrameLoop::Instance().Time();
}

}  // namespace

float AnalyticsTimer::ElapsedTimeseconds() const {
  return static_cast<float>(Now() - startTime_);
}

void AnalyticsTimer::Start() {
  startTime_ = logTimer_ = Now();
}

void AnalyticsTimer::Update() {
  if (Now() - logTimer_ < LogIntervalSeconds) return;
  // The next interval counts from this frame: at 60 seconds, an event at 60.5 is followed at 120.5
  // or later.
  logTimer_ = Now();
  eventBus_.Fire(EventTypes::AnalyticsTimerEvent);
}

}  // namespace Kivos::Services
