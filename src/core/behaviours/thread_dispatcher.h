#pragma once

#include <deque>
#include <functional>
#include <mutex>

#include "engine/runtime/component.h"

namespace Kivos::Core {

/// Runs actions on the main thread, one a frame, in order.
class ThreadDispatcher : public Engine::Component {
 public:
  /// Any thread may call this.
  void Invoke(std::function<void()> action);

 private:
  void Update() override;

  std::mutex mutex_;
  std::deque<std::function<void()>> actions_;
};

}  // namespace Kivos::Core
