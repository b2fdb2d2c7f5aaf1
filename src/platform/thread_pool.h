#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "platform/task.h"

namespace Kivos {
namespace Detail {

/// Runs `work` on a pool thread and then `then` on the main one, where both are also destroyed.
void RunOnPool(std::function<void()> work, std::function<void()> then);

}  // namespace Detail

/// Runs `work` on a pool thread; its result or error arrives on the main thread.
/// The caller may be gone before `work` ends, so capture values, never `this`.
template <class Work, class T = std::invoke_result_t<Work&>>
Task<T> OnPool(Work work) {
  struct Job {
    Work work;
    Completion<T> completion;
    decltype(Detail::TaskState<T>::value) value;
    std::exception_ptr error;
  };
  const auto job = std::make_shared<Job>(std::move(work));
  Detail::RunOnPool(
      [job] {
        try {
          if constexpr (std::is_void_v<T>) {
            job->work();
            job->value.emplace();
          } else {
            job->value.emplace(job->work());
          }
        } catch (...) {
          job->error = std::current_exception();
        }
      },
      [job] { job->error ? job->completion.Reject(job->error) : job->completion.Resolve(std::move(*job->value)); });
  return job->completion.GetTask();
}

/// Runs `action` from the main thread's event loop unless `owner` is destroyed first. Any thread may call this,
/// provided that `owner` outlives the call.
void PostToMainThread(QObject* owner, std::function<void()> action);

}  // namespace Kivos
