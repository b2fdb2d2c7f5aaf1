#include "platform/thread_pool.h"

#include <QCoreApplication>
#include <QThreadPool>

#include "platform/log.h"

namespace Kivos {

void Detail::RunOnPool(std::function<void()> work, std::function<void()> then) {
  QThreadPool::globalInstance()->start([app = qApp, work = std::move(work), then = std::move(then)]() mutable {
    work();
    PostToMainThread(app, [work = std::move(work), then = std::move(then)] { then(); });
  });
}

void PostToMainThread(QObject* owner, std::function<void()> action) {
  QMetaObject::invokeMethod(owner, [action = std::move(action)] { LoggingErrors(action); }, Qt::QueuedConnection);
}

}  // namespace Kivos
