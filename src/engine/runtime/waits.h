#pragma once

#include <chrono>
#include <functional>

#include "engine/runtime/frame_loop.h"
#include "platform/task.h"

/// Waiting on the frame loop's clock.
namespace Kivos {

using namespace std::chrono_literals;

/// Ends in the next frame, after its `Update` step.
Task<> NextFrame();

/// Ends when the current frame has been drawn.
Task<> EndOfFrame();

/// Ends in the first frame after `duration` has passed, whatever the time scale.
Task<> Delay(Engine::Seconds duration);

/// As `Delay`, but under the time scale.
Task<> WaitForSeconds(Engine::Seconds duration);

/// Calls `action` after `delay`, under the time scale, unless `owner` is gone or the task is cancelled first.
Task<> CallLater(const QObject* owner, Engine::Seconds delay, std::function<void()> action);

}  // namespace Kivos
