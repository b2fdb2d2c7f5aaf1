/*
 * Chains the turns through `last_`: each call takes the task of the ticket before it to wait for,
 * and leaves its own ticket's task for the next call.
 */
#include "platform/task_queue.h"

#include <utility>

namespace Kivos {
namespace {

Task<TaskQueue::Ticket> After(Task<> previous, TaskQueue::Ticket ticket) {
  co_await previous;
  co_return std::move(ticket);
}

}  // namespace

void TaskQueue::Release::operator()(Completion<>* finished) const {
  std::unique_ptr<Completion<>>(finished)->Resolve();
}

Task<TaskQueue::Ticket> TaskQueue::Turn() {
  Ticket ticket(new Completion<>);
  Task<> previous = std::exchange(last_, ticket->GetTask());
  return After(std::move(previous), std::move(ticket));
}

}  // namespace Kivos
