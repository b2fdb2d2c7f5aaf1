#pragma once

#include <QObject>
#include <QPointer>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

/// The machinery behind platform/task.h. Nothing else includes this.
namespace Kivos::Detail {

/// What a task's producer and its waiters share. A task that ends with neither value nor error was cancelled.
struct TaskStateBase {
  ~TaskStateBase();

  /// Marks the task as ended and runs the continuations, in order.
  void End();

  bool ended = false;
  bool succeeded = false;
  bool cancelled = false;
  bool errorSeen = false;
  std::exception_ptr error;
  std::vector<std::function<void()>> continuations;
};

/// The shared state of a task with a result of type `T`.
template <class T>
struct TaskState : TaskStateBase {
  template <class... Value>
  void Succeed(Value&&... result) {
    value.emplace(std::forward<Value>(result)...);
    succeeded = true;
  }

  std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

/// Cancels a task that nobody can complete any more. This happens from the event loop, because the last
/// `Completion` usually dies inside some destructor, where unwinding the waiters would not be safe.
void Abandon(std::shared_ptr<TaskStateBase> state);

/// The part of a promise that is the same for every result: it ends the task, and unwinds an orphaned coroutine.
class PromiseBase {
 public:
  /// The frame's locals are gone by now, so waiters see a coroutine that has cleaned up after itself.
  ~PromiseBase() { state_->End(); }

  std::suspend_never initial_suspend() noexcept { return {}; }
  std::suspend_never final_suspend() noexcept { return {}; }
  void unhandled_exception() { state_->error = std::current_exception(); }

  /// Resumes `frame` once `awaited` has ended, or unwinds it if there is nothing left to resume it for.
  void Await(TaskStateBase& awaited, std::coroutine_handle<> frame);

 protected:
  PromiseBase(std::shared_ptr<TaskStateBase> state, const QObject* owner)
      : state_(std::move(state)), owner_(owner), owned_(owner != nullptr) {}

  std::shared_ptr<TaskStateBase> state_;

 private:
  QPointer<const QObject> owner_;
  bool owned_;
};

/// Stores what the coroutine returns.
template <class T>
struct PromiseResult : PromiseBase {
  using PromiseBase::PromiseBase;
  void return_value(T value) { static_cast<TaskState<T>&>(*state_).Succeed(std::move(value)); }
};

template <>
struct PromiseResult<void> : PromiseBase {
  using PromiseBase::PromiseBase;
  void return_void() { static_cast<TaskState<void>&>(*state_).Succeed(); }
};

}  // namespace Kivos::Detail
