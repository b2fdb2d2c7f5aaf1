#pragma once

#include <mutex>

namespace Kivos::Server {

/// The render server's one lock. It guards what the two channels' threads share with the main thread, and is never
/// held while waiting for a client or while a receiver runs.
inline std::mutex& ServerLock() {
  static std::mutex lock;
  return lock;
}

}  // namespace Kivos::Server
