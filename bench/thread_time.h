#pragma once

#include <ctime>

namespace Kivos {

/// The processor time of the calling thread, which other load on the machine does not stretch.
inline double MainThreadMilliseconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return (static_cast<double>(time.tv_sec) * 1e3) + (static_cast<double>(time.tv_nsec) / 1e6);
}

}  // namespace Kivos
