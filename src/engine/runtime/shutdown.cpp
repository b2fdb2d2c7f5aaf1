#include "engine/runtime/shutdown.h"

#include <QCoreApplication>
#include <QThreadPool>

#include "engine/runtime/frame_loop.h"
#include "engine/runtime/scene_manager.h"
#include "platform/log.h"

namespace Kivos::Engine {

Event<>& Quitting() {
  static Event<> event;
  return event;
}

Event<>& Resetting() {
  static Event<> event;
  return event;
}

void ShutDown() {
  LoggingErrors([] { Quitting().Invoke(); });
  SceneManager::Instance().Clear();
  LoggingErrors([] { Resetting().Invoke(); });
  // Unwinding one waiter can post the unwinding of the next, or start one last piece of pool work.
  constexpr int kRounds = 3;
  for (int round = 0; round < kRounds; ++round) {
    FrameLoop::Instance().Reset();
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace Kivos::Engine
