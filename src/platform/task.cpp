#include "platform/task.h"

#include <QCoreApplication>
#include <utility>

#include "platform/log.h"

namespace Kivos::Detail {

TaskStateBase::~TaskStateBase() {
  if (error && !errorSeen) LogUnhandled(error);
}

void TaskStateBase::End() {
  if (std::exchange(ended, true)) return;
  if (!succeeded && !error) cancelled = true;
  for (const auto& continuation : std::exchange(continuations, {})) LoggingErrors(continuation);
}

void Abandon(std::shared_ptr<TaskStateBase> state) {
  // The task ends when the posted call is destroyed, so also when the application quits before delivering it.
  const std::shared_ptr<void> ender(nullptr, [state = std::move(state)](void*) { state->End(); });
  if (QCoreApplication::instance()) QMetaObject::invokeMethod(qApp, [ender] {}, Qt::QueuedConnection);
}

void PromiseBase::Await(TaskStateBase& awaited, std::coroutine_handle<> frame) {
  if (awaited.ended) return frame.destroy();
  awaited.continuations.emplace_back([this, &awaited, frame] {
    const bool orphaned = owned_ && !owner_;
    if (orphaned || state_->cancelled || awaited.cancelled) {
      frame.destroy();
    } else {
      frame.resume();
    }
  });
}

}  // namespace Kivos::Detail
