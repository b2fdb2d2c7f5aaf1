#pragma once

#include "engine/runtime/component.h"

namespace Kivos::Core {
class EventBus;
}

namespace Kivos::Services {

/// Fires `AnalyticsTimerEvent` at a steady interval of game time, and tells how long the app has run.
class AnalyticsTimer : public Engine::Component {
 public:
  explicit AnalyticsTimer(Core::EventBus& eventBus) : eventBus_(eventBus) {}

  float LogIntervalSeconds = 60;

  float ElapsedTimeseconds() const;

 private:
  void Start() override;
  void Update() override;

  Core::EventBus& eventBus_;
  double startTime_ = 0;
  double logTimer_ = 0;
};

}  // namespace Kivos::Services
