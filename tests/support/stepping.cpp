/*
 * Stands in for the program's main loop: each step delivers Qt's events before it runs the frame.
 */
#include "support/stepping.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <algorithm>
#include <thread>

namespace Kivos::Testing {

void StepFrames(int count, Engine::Seconds each) {
  for (int i = 0; i < count; ++i) {
    QCoreApplication::processEvents();
    // `processEvents` leaves out objects given to `deleteLater` outside an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Engine::FrameLoop::Instance().Step(each);
  }
}

void Advance(Engine::Seconds duration, Engine::Seconds each) {
  // The last frame is cut to fit: 40 ms makes two whole frames and one of about 6.7 ms.
  for (Engine::Seconds left = duration; left > 1ns; left -= each) StepFrames(1, std::min(left, each));
}

bool WaitUntil(const std::function<bool()>& condition, Clock clock) {
  for (const QDeadlineTimer deadline(2min); !condition();) {
    if (deadline.hasExpired()) return false;
    StepFrames(1, clock == Clock::Running ? kFrame : 0s);
    std::this_thread::sleep_for(500us);  // Leaves the processor to the sockets and threads being waited for.
  }
  return true;
}

}  // namespace Kivos::Testing
