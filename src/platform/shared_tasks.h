#pragma once

#include <map>
#include <memory>

#include "platform/task.h"

namespace Kivos {

/// Lets overlapping requests for one thing share one task. Nothing is kept once the task has ended.
template <class Key, class T = void>
class SharedTasks {
 public:
  /// The task that is running for `key`; or, if there is none, the one that `start` returns.
  template <class Start>
  Task<T> Join(const Key& key, Start start) {
    if (const auto found = running_->find(key); found != running_->end()) return found->second;
    Task<T> task = start();
    running_->insert_or_assign(key, task);
    task.OnDone([running = std::weak_ptr(running_), key] {
      if (const auto tasks = running.lock()) tasks->erase(key);
    });
    return task;
  }

 private:
  // Shared, because a task may end after this object has gone.
  std::shared_ptr<std::map<Key, Task<T>>> running_ = std::make_shared<std::map<Key, Task<T>>>();
};

}  // namespace Kivos
