#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "platform/event.h"
#include "platform/task.h"

namespace Kivos::Engine {

using Seconds = std::chrono::duration<double>;

/// The one loop of frames, on the main thread, and the clock that every delay, tween and timer reads.
///
/// A frame runs: `Start` of new behaviours, `Update`, the timers and routines that are due, `LateUpdate`, `Drawing`,
/// the waiters for the end of the frame, and the deferred actions such as destruction.
/// The program calls `Run`; a test calls `Step` and so owns the clock.
class FrameLoop : public QObject {
 public:
  enum class Pacing {
    Steady,    ///< Frames follow at the target frame rate.
    OnDemand,  ///< Frames follow flat out while anything waits for one, and otherwise not at all.
  };

  static FrameLoop& Instance();

  /// Has Qt's event loop drive the frames, on real time.
  void Run(Pacing pacing);
  void Stop();
  /// Runs one frame that took `elapsed`.
  void Step(Seconds elapsed);
  /// Stops, cancels all that waits, and sets the clock back to zero.
  void Reset();

  /// Makes sure that another frame follows. Only `OnDemand` pacing needs telling.
  void RequestFrame();
  /// Runs `action` last in the current frame, or in the next one when called between frames.
  void Defer(std::function<void()> action);

  /// Seconds since the start, under the time scale. A stalled frame counts a third of a second at most.
  double Time() const { return time_; }
  float DeltaTime() const { return deltaTime_; }
  /// Seconds since the start, as they passed.
  double UnscaledTime() const { return unscaledTime_; }
  float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
  std::int64_t FrameCount() const { return frameCount_; }

  /// The date and time: the real one while the loop runs, and one that follows the steps otherwise.
  QDateTime UtcNow() const;
  /// Sets the date and time of a stepped clock.
  void SetUtcNow(const QDateTime& now);

  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale; }
  int TargetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

  /// Prefer the functions of engine/runtime/waits.h to these four.
  Task<> NextFrame();
  Task<> EndOfFrame();
  Task<> AfterUnscaled(Seconds duration);
  Task<> AfterScaled(Seconds duration);

  /// Raised once a frame, when everything has moved.
  Event<> Drawing;

 private:
  using Waiters = std::vector<Completion<>>;
  using Timers = std::multimap<double, Completion<>>;

  FrameLoop();

  void AdvanceClock(Seconds elapsed);
  void RunTimedFrame();
  void Schedule();
  Task<> Wait(Waiters& waiters);
  Task<> Wait(Timers& timers, double due);
  double SinceFrameBegan() const;

  Waiters nextFrame_;
  Waiters endOfFrame_;
  Timers unscaledTimers_;
  Timers scaledTimers_;
  std::vector<std::function<void()>> deferred_;

  std::unique_ptr<QTimer> timer_;
  QElapsedTimer frameBegan_;
  Pacing pacing_ = Pacing::Steady;
  bool inFrame_ = false;
  bool frameRequested_ = false;

  QDateTime epoch_ = QDateTime::currentDateTimeUtc();
  double time_ = 0;
  double unscaledTime_ = 0;
  float deltaTime_ = 0;
  float unscaledDeltaTime_ = 0;
  float timeScale_ = 1;
  int targetFrameRate_ = 30;
  std::int64_t frameCount_ = 0;
};

}  // namespace Kivos::Engine
