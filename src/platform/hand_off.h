#pragma once

#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#include <sanitizer/tsan_interface.h>
#define KIVOS_THREAD_SANITIZER 1
// The runtime has these, but the header does not declare them.
extern "C" void __tsan_ignore_thread_begin();
extern "C" void __tsan_ignore_thread_end();
#endif
#endif

/// Qt's event queues and thread pool pass work from thread to thread under locks that the thread sanitizer cannot
/// see, because the system's Qt is built without it. A hand-off through them tells it of the order that they give.
/// In other builds these do nothing.
namespace Kivos::Detail {

/// Runs `make` unseen, for what Qt allocates in our code and may destroy on another of its threads, such as its
/// copies of work handed over. Nothing of ours may be destroyed with it: a reply's connection, which Qt's network
/// thread may drop, holds nothing of ours for that reason (platform/http/http_client.cpp).
template <class Make>
void Unseen(Make&& make) {
#ifdef KIVOS_THREAD_SANITIZER
  __tsan_ignore_thread_begin();
  make();
  __tsan_ignore_thread_end();
#else
  make();
#endif
}

/// Runs `handOver`, which gives Qt the work: all that this thread did before happens before what follows the
/// matching `ReceiveHandOff(queue)`. The copies that Qt makes of the work there, and later destroys, go unseen.
template <class HandOver>
void SendHandOff(const void* queue, HandOver&& handOver) {
#ifdef KIVOS_THREAD_SANITIZER
  __tsan_release(const_cast<void*>(queue));
#else
  (void)queue;
#endif
  Unseen(handOver);
}

/// Call it first thing on the receiving thread.
inline void ReceiveHandOff(const void* queue) {
#ifdef KIVOS_THREAD_SANITIZER
  __tsan_acquire(const_cast<void*>(queue));
#else
  (void)queue;
#endif
}

}  // namespace Kivos::Detail
