#pragma once

#include <map>
#include <mutex>
#include <optional>

namespace Kivos::Pack {

/// Builds the value of each key once, however many threads ask; those that come while it is being built wait.
template <typename Key, typename Value>
class Memo {
 public:
  template <typename Build>
  const Value& Get(const Key& key, const Build& build) {
    std::unique_lock all(mutex_);
    Entry& entry = entries_[key];
    all.unlock();
    const std::scoped_lock one(entry.Mutex);
    if (!entry.Built) entry.Built = build();
    return *entry.Built;
  }

 private:
  /// One key's value, built once under its own lock, so that other keys need not wait.
  struct Entry {
    std::mutex Mutex;
    std::optional<Value> Built;
  };

  std::mutex mutex_;
  std::map<Key, Entry> entries_;
};

}  // namespace Kivos::Pack
