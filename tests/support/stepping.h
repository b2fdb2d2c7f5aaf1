#pragma once

#include <functional>

#include "engine/runtime/waits.h"

/// Driving the frame loop and Qt's events from a test.
namespace Kivos::Testing {

inline constexpr Engine::Seconds kFrame(1.0 / 60);

/// Whether the frames that run during a wait move the clock.
enum class Clock { Running, Frozen };

/// Delivers Qt's events and runs a frame, `count` times.
void StepFrames(int count = 1, Engine::Seconds each = kFrame);

/// Runs frames until `duration` has passed on the clock.
void Advance(Engine::Seconds duration, Engine::Seconds each = kFrame);

/// Runs frames until `condition` holds. False if it does not within two real minutes.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, Clock clock = Clock::Running);

/// Runs frames until the task is done. Returns its value or throws its error.
template <class T>
T Await(Task<T> task, Clock clock = Clock::Running) {
  if (!WaitUntil([&] { return task.IsDone(); }, clock)) throw std::logic_error("The task never ended");
  return task.Result();
}

}  // namespace Kivos::Testing
