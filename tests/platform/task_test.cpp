/*
 * Checks how coroutine tasks pass on results, errors and cancellation, and how a TaskQueue hands
 * out turns. The tests hold a Completion open to suspend a coroutine at a known point, then
 * resolve, reject or drop it, or destroy the coroutine's owner. A trace list records which bodies
 * resumed or unwound, and in what order.
 */
#include "platform/task.h"

#include <QScopeGuard>
#include <QThread>

#include "platform/task_queue.h"
#include "platform/thread_pool.h"
#include "support/runtime_test.h"

namespace Kivos {
namespace {

using TaskTest = Testing::RuntimeTest;
using Testing::Await;

// Its coroutines are members because a task is tied to the life of the QObject it runs on.
struct Worker : QObject {
  Task<int> Double(Task<int> input, QStringList* trace) {
    // The guard fires on a normal end too, so "unwound" without "resumed" shows a body cut off at
    // its await.
    const auto unwound = qScopeGuard([trace] { *trace << "unwound"; });
    const int value = co_await input;
    *trace << "resumed";
    co_return value * 2;
  }

  Task<> InTurn(TaskQueue* queue, Task<> work, QString name, QStringList* trace) {
    // The turn lives in the coroutine's frame, so it passes on when the body ends, throws or is
    // unwound.
    const auto turn = co_await queue->Turn();
    *trace << name;
    co_await work;
  }
};

Task<> Fail(QString message) {
  throw Error(message);
  // Never reached, but it makes this a coroutine, so the error lands in the task and not in the
  // caller.
  co_return;
}

TEST_F(TaskTest, EveryWaiterGetsTheOutcome) {
  Worker worker;
  QStringList trace;
  const Completion<int> source;
  const Task<int> first = worker.Double(source.GetTask(), &trace);
  const Task<int> second = worker.Double(first, &trace);
  const Task<int> third = worker.Double(first, &trace);
  EXPECT_FALSE(first.IsDone());
  source.Resolve(3);
  // The second outcome is ignored: 3 doubles to 6 and then to 12, where 4 would have given 16.
  source.Resolve(4);
  EXPECT_EQ(second.Result(), 12);
  EXPECT_EQ(third.Result(), 12);
}

TEST_F(TaskTest, ACoroutineWhoseOwnerIsGoneIsUnwoundAndSoAreItsWaiters) {
  auto doomed = std::make_unique<Worker>();
  Worker survivor;
  QStringList trace;
  const Completion<int> source;
  const Task<int> outer = survivor.Double(doomed->Double(source.GetTask(), &trace), &trace);
  // The inner coroutine loses its owner while suspended; the outer one is unwound as well, though
  // its own owner lives on.
  doomed.reset();
  source.Resolve(1);
  EXPECT_EQ(trace, QStringList({"unwound", "unwound"}));
  EXPECT_TRUE(outer.IsCancelled());
}

TEST_F(TaskTest, ADroppedCompletionCancelsItsWaiters) {
  Worker worker;
  QStringList trace;
  // The temporary Completion dies at the end of this statement without an outcome.
  const Task<int> task = worker.Double(Completion<int>().GetTask(), &trace);
  Testing::StepFrames();
  EXPECT_TRUE(task.IsCancelled());
  EXPECT_EQ(trace, QStringList{"unwound"});
}

TEST_F(TaskTest, OnlyAnErrorThatNobodySawIsLogged) {
  // Asking for the result counts as seeing the error, so only "lost" reaches the log.
  EXPECT_THROW(Fail("seen").Result(), Error);
  Forget(Fail("lost"));
  EXPECT_EQ(Log.Errors(), QStringList{"Unhandled error: lost"});
}

TEST_F(TaskTest, WhenAllWaitsForTheSlowestBeforeItFails) {
  const Completion<> slow;
  const Task<> all = WhenAll(Fail("first"), slow.GetTask());
  // One part has already failed, yet the whole stays open until the slow part ends.
  EXPECT_FALSE(all.IsDone());
  slow.Resolve();
  EXPECT_THAT([&] { all.Result(); }, testing::ThrowsMessage<Error>("first"));
}

TEST_F(TaskTest, PoolWorkComesBackToTheMainThread) {
  EXPECT_NE(Await(OnPool([] { return QThread::currentThread(); })), QThread::currentThread());
  EXPECT_THROW(Await(OnPool([] { throw Error("no"); })), Error);
}

TEST_F(TaskTest, TurnsPassOnAfterAFailureAndPastAnOwnerThatIsGone) {
  Worker worker;
  auto doomed = std::make_unique<Worker>();
  TaskQueue queue;
  QStringList trace;
  const Completion<> gate;
  const Task<> first = worker.InTurn(&queue, gate.GetTask(), "first", &trace);
  Forget(doomed->InTurn(&queue, {}, "doomed", &trace));
  Forget(worker.InTurn(&queue, {}, "last", &trace));
  // The second in line goes while "first" still holds the turn, so the queue must skip it to reach
  // "last".
  doomed.reset();
  EXPECT_EQ(trace, QStringList{"first"});
  gate.Reject(std::make_exception_ptr(Error("no")));
  EXPECT_THROW(first.Result(), Error);
  EXPECT_EQ(trace, QStringList({"first", "last"}));
  EXPECT_TRUE(queue.IsIdle());
}

}  // namespace
}  // namespace Kivos
