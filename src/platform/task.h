#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "platform/error.h"
#include "platform/task_state.h"

namespace Kivos {

/// The result of asynchronous work on the main thread, and the return type of a coroutine.
///
/// A coroutine starts at once and runs whether or not its task is kept. Copies of a task share one outcome, and any
/// number of coroutines may await it. An error that nobody looks at is logged.
///
/// A member coroutine belongs to its object, which must be a `QObject`. Once the object is gone the coroutine is not
/// resumed but *cancelled*: its locals are destroyed, and coroutines that await it are cancelled in turn. So `this`
/// is always valid after `co_await`; pointers to other objects need a `QPointer`. Take arguments by value.
template <class T = void>
class [[nodiscard]] Task {
 public:
  /// A task that has already succeeded.
  Task()
    requires std::is_void_v<T>
      : state_(std::make_shared<Detail::TaskState<T>>()) {
    state_->Succeed();
    state_->ended = true;
  }

  explicit Task(std::shared_ptr<Detail::TaskState<T>> state) : state_(std::move(state)) {}

  /// Whether it has succeeded, failed or been cancelled.
  bool IsDone() const { return state_->ended || state_->cancelled; }
  bool IsCancelled() const { return state_->cancelled; }

  /// The value of a task that is done; or throws its error. A value that cannot be copied is handed out once.
  T Result() const {
    state_->errorSeen = true;
    if (state_->error) std::rethrow_exception(state_->error);
    if (!state_->succeeded) throw Error(IsCancelled() ? "The task was cancelled" : "The task is still running");
    if constexpr (std::is_copy_constructible_v<T>) {
      return *state_->value;
    } else if constexpr (!std::is_void_v<T>) {
      return std::move(*state_->value);
    }
  }

  /// Keeps the coroutine from ever resuming. What it is waiting for goes on. Does nothing to a task that is done.
  void Cancel() const {
    if (!state_->ended) state_->cancelled = true;
  }

  /// Calls `continuation` when the task ends in any way, or at once if it has.
  void OnDone(std::function<void()> continuation) const {
    if (state_->ended) return continuation();
    state_->continuations.push_back(std::move(continuation));
  }

  bool await_ready() const noexcept { return state_->ended && !state_->cancelled; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> frame) const {
    frame.promise().Await(*state_, frame);
  }
  T await_resume() const { return Result(); }

  /// The coroutine's side of the task; a member coroutine passes its object as the owner.
  struct promise_type : Detail::PromiseResult<T> {
    promise_type() : promise_type(nullptr) {}
    template <class Self, class... Args>
      requires std::is_base_of_v<QObject, std::remove_cvref_t<Self>>
    explicit promise_type(Self& self, Args&...) : promise_type(static_cast<const QObject*>(&self)) {}

    Task get_return_object() { return Task(std::static_pointer_cast<Detail::TaskState<T>>(this->state_)); }

   protected:
    explicit promise_type(const QObject* owner)
        : Detail::PromiseResult<T>(std::make_shared<Detail::TaskState<T>>(), owner) {}
  };

 private:
  std::shared_ptr<Detail::TaskState<T>> state_;
};

/// Lets a task run with nobody waiting for it. If it fails, the error goes to the log.
template <class T>
void Forget(Task<T>) {}

/// The producing end of a task that is not a coroutine, for wrapping callbacks and signals. Copies share the task,
/// the first outcome holds, and waiters resume inside that call. If the last copy dies first, the task is cancelled.
template <class T = void>
class Completion {
 public:
  Task<T> GetTask() const { return Task<T>(producer_->state); }

  template <class... Value>
  void Resolve(Value&&... value) const {
    const auto state = producer_->state;
    if (state->ended) return;
    state->Succeed(std::forward<Value>(value)...);
    state->End();
  }

  void Reject(std::exception_ptr error) const {
    const auto state = producer_->state;
    if (state->ended) return;
    state->error = std::move(error);
    state->End();
  }

 private:
  /// The state, held for as long as any copy of this completion is; the last one out cancels an open task.
  struct Producer {
    ~Producer() {
      if (!state->ended) Detail::Abandon(state);
    }
    std::shared_ptr<Detail::TaskState<T>> state = std::make_shared<Detail::TaskState<T>>();
  };

  std::shared_ptr<Producer> producer_ = std::make_shared<Producer>();
};

/// Succeeds when the task has ended in any way, for cleaning up before looking at its outcome.
template <class T>
Task<> WhenEnded(const Task<T>& task) {
  Completion<> ended;
  task.OnDone([ended] { ended.Resolve(); });
  return ended.GetTask();
}

/// Ends when every task has, and then fails with the first error among them. A cancelled task counts as ended.
template <class T = void>
Task<> WhenAll(std::vector<Task<T>> tasks) {
  std::exception_ptr firstError;
  for (const Task<T>& task : tasks) {
    co_await WhenEnded(task);
    try {
      if (!task.IsCancelled()) static_cast<void>(task.Result());
    } catch (...) {
      if (!firstError) firstError = std::current_exception();
    }
  }
  if (firstError) std::rethrow_exception(firstError);
}

template <class... Rest>
Task<> WhenAll(Task<> first, Rest... rest) {
  return WhenAll(std::vector<Task<>>{std::move(first), std::move(rest)...});
}

}  // namespace Kivos

/// Refuses the coroutines that could outlive their `this`.
template <class T, class Self, class... Args>
struct std::coroutine_traits<Kivos::Task<T>, Self&, Args...> {
  static_assert(std::is_base_of_v<QObject, Self> || std::is_empty_v<Self>,
                "A member coroutine needs a QObject, a lambda coroutine cannot capture, and arguments go by value");
  using promise_type = Kivos::Task<T>::promise_type;
};
