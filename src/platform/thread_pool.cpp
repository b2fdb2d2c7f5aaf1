/*
 * Carries a job to a pool thread and its follow-up back to the main thread's event loop, marking
 * each crossing with a hand-off on the address of one of two constants.
 */
#include "platform/thread_pool.h"

#include <QCoreApplication>
#include <QThreadPool>

#include "platform/hand_off.h"
#include "platform/log.h"

namespace Kivos {
namespace {

// Stand for the locks of Qt's thread pool and of the event queues.
const char poolQueue = 0;
const char eventQueue = 0;

}  // namespace

void Detail::RunOnPool(std::function<void()> work, std::function<void()> then) {
  SendHandOff(&poolQueue, [&] {
    QThreadPool::globalInstance()->start([app = qApp, work = std::move(work), then = std::move(then)]() mutable {
      ReceiveHandOff(&poolQueue);
      work();
      // `work` travels along although only `then` is called, so that its captures are destroyed on
      // the main thread.
      PostToMainThread(app, [work = std::move(work), then = std::move(then)] { then(); });
    });
  });
}

void PostToMainThread(QObject* owner, std::function<void()> action) {
  Detail::SendHandOff(&eventQueue, [&] {
    QMetaObject::invokeMethod(
        owner,
        [action = std::move(action)] {
          Detail::ReceiveHandOff(&eventQueue);
          LoggingErrors(action);
        },
        Qt::QueuedConnection);
  });
}

}  // namespace Kivos
