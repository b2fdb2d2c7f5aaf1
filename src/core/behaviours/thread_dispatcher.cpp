/*
 * Queues actions under a mutex and takes one off the front at each update, so three waiting
 * actions need three updates.
 */
#include "core/behaviours/thread_dispatcher.h"

#include "platform/log.h"

namespace Kivos::Core {

void ThreadDispatcher::Invoke(std::function<void()> action) {
  if (!action) return LogError("ThreadDispatcher: Action you're trying to enqueue is null!");
  const std::scoped_lock lock(mutex_);
  actions_.push_back(std::move(action));
}

void ThreadDispatcher::Update() {
  std::unique_lock lock(mutex_);
  if (actions_.empty()) return;
  const std::function<void()> action = std::move(actions_.front());
  actions_.pop_front();
  // The action may call `Invoke` itself, which locks this same non-recursive mutex.
  lock.unlock();
  action();
}

}  // namespace Kivos::Core
