#pragma once

#include <memory>

#include "platform/task.h"

namespace Kivos {

/// Makes coroutines take turns, in the order in which they asked:
///
///     const auto turn = co_await queue_.Turn();
///
/// The turn lasts until that variable is destroyed. Asking again while holding one waits for ever.
class TaskQueue {
 public:
  /// Ends the turn, and so starts the next one, when the ticket is destroyed.
  struct Release {
    void operator()(Completion<>* finished) const;
  };
  using Ticket = std::unique_ptr<Completion<>, Release>;

  /// Done at once when nobody holds a turn.
  Task<Ticket> Turn();

  bool IsIdle() const { return last_.IsDone(); }

 private:
  Task<> last_;
};

}  // namespace Kivos
