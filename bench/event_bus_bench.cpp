/*
 * Counts the heap allocations made while an event bus fires events with no argument, a number and
 * a string. Its own malloc and realloc add to a counter and pass the request on to glibc, and the
 * benchmark reads the counter before and after each round.
 */
#include <cstddef>

#include <benchmark/benchmark.h>

#include "core/event_bus.h"

namespace {

// One counter for each thread, so that other threads do not disturb the count.
thread_local std::size_t allocations = 0;

}  // namespace

// Both operator new and Qt's containers end up in these two.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);

void* malloc(std::size_t size) noexcept {
  ++allocations;
  return __libc_malloc(size);
}

void* realloc(void* memory, std::size_t size) noexcept {
  ++allocations;
  return __libc_realloc(memory, size);
}
}

namespace Kivos {
namespace {

void FireThreeKinds(benchmark::State& state) {
  const std::size_t beforeSetUp = allocations;
  Core::EventBus bus;
  QObject owner;
  const QString text = "HomeScreen";
  bus.Subscribe(EventTypes::SaveAvatar, &owner, [] {});
  bus.Subscribe(EventTypes::DragDeltaChangedEvent, &owner, [](float) {});
  bus.Subscribe(EventTypes::ScreenView, &owner, [](const QString&) {});
  // Subscribing should allocate; a count that has not moved would make a later zero meaningless.
  if (allocations == beforeSetUp) return state.SkipWithError("Allocations are not being counted");

  std::size_t whileFiring = 0;
  for (auto _ : state) {
    const std::size_t before = allocations;
    bus.Fire(EventTypes::SaveAvatar);
    bus.Fire(EventTypes::DragDeltaChangedEvent, 1.f);
    bus.Fire(EventTypes::ScreenView, text);
    whileFiring += allocations - before;
  }
  // The sum over all iterations, not an average.
  state.counters["allocations"] = static_cast<double>(whileFiring);
}
BENCHMARK(FireThreeKinds);

}  // namespace
}  // namespace Kivos

BENCHMARK_MAIN();
