/*
 * Runs frames one at a time and resumes whatever waits for them. The timer or a direct call leads
 * to `Step`, which advances both clocks, collects the due waiters, runs the frame's stages and has
 * `Schedule` set the timer again. The waiting calls file a completion and, between frames, ask for
 * a frame. Without a timer nothing is scheduled, and the clocks move only by what `Step` is given.
 */
#include "engine/runtime/frame_loop.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/runtime/behaviour.h"
#include "platform/log.h"

namespace Kivos::Engine {
namespace {

constexpr double kMaxDeltaTime = 1.0 / 3;
constexpr double kMaxSleep = 3600;
// Sixty steps of a sixtieth must reach a timer of one second, rounding aside.
constexpr double kTimerSlack = 1e-7;

// The map is sorted by due time and keeps equal times in order of insertion, so waiters resume in
// that order.
void TakeDue(std::multimap<double, Completion<>>& timers, double now, std::vector<Completion<>>& due) {
  while (!timers.empty() && timers.begin()->first <= now + kTimerSlack) {
    due.push_back(timers.extract(timers.begin()).mapped());
  }
}

}  // namespace

FrameLoop::FrameLoop() = default;

FrameLoop& FrameLoop::Instance() {
  static FrameLoop loop;
  return loop;
}

void FrameLoop::Run(Pacing pacing) {
  pacing_ = pacing;
  timer_ = std::make_unique<QTimer>();
  timer_->setSingleShot(true);
  timer_->setTimerType(Qt::PreciseTimer);
  connect(timer_.get(), &QTimer::timeout, this, &FrameLoop::RunTimedFrame);
  frameBegan_.start();
  timer_->start(0);
}

void FrameLoop::Stop() {
  timer_.reset();
}

void FrameLoop::Reset() {
  Stop();
  nextFrame_.clear();
  endOfFrame_.clear();
  unscaledTimers_.clear();
  scaledTimers_.clear();
  deferred_.clear();
  epoch_ = QDateTime::currentDateTimeUtc();
  time_ = unscaledTime_ = 0;
  deltaTime_ = unscaledDeltaTime_ = 0;
  timeScale_ = 1;
  frameCount_ = 0;
}

void FrameLoop::RunTimedFrame() {
  // Read before the restart below, which sets it back to zero.
  const Seconds elapsed(SinceFrameBegan());
  frameBegan_.start();
  Step(elapsed);
}

void FrameLoop::Step(Seconds elapsed) {
  if (std::exchange(inFrame_, true)) return;  // A nested event loop must not start a frame inside this one.
  // Cleared before any other code runs, so that a request made during this frame still counts in
  // `Schedule`.
  frameRequested_ = false;
  AdvanceClock(elapsed);

  // Taken first, so that whatever begins to wait in this frame resumes in a later one.
  Waiters due = std::exchange(nextFrame_, {});
  TakeDue(scaledTimers_, time_, due);
  TakeDue(unscaledTimers_, unscaledTime_, due);

  Behaviour::StartAll();
  Behaviour::UpdateAll();
  for (const Completion<>& waiter : due) waiter.Resolve();
  // Again, for behaviours that appeared during the updates or the waiters: they start before their
  // first `LateUpdate`.
  Behaviour::StartAll();
  Behaviour::LateUpdateAll();
  LoggingErrors([this] { Drawing.Invoke(); });
  for (const Completion<>& waiter : std::exchange(endOfFrame_, {})) waiter.Resolve();
  // An action may defer another, which still runs in this frame, in the next round.
  while (!deferred_.empty()) {
    for (const auto& action : std::exchange(deferred_, {})) LoggingErrors(action);
  }

  inFrame_ = false;
  Schedule();
}

void FrameLoop::AdvanceClock(Seconds elapsed) {
  // A stall of 2 s at scale 1 adds a third of a second to the scaled time but 2 s to the unscaled.
  const double scaled = std::min(elapsed.count(), kMaxDeltaTime) * timeScale_;
  unscaledDeltaTime_ = static_cast<float>(elapsed.count());
  unscaledTime_ += elapsed.count();
  deltaTime_ = static_cast<float>(scaled);
  time_ += scaled;
  ++frameCount_;
}

void FrameLoop::Schedule() {
  // Calls from within a frame can be ignored, as `Step` ends with one of its own.
  if (!timer_ || inFrame_) return;
  double next = 0;  // Seconds after the beginning of the last frame.
  if (pacing_ == Pacing::Steady) {
    next = 1.0 / std::max(targetFrameRate_, 1);
  } else if (!frameRequested_ && nextFrame_.empty() && endOfFrame_.empty()) {
    next = unscaledTimers_.empty() ? kMaxSleep : std::min(kMaxSleep, unscaledTimers_.begin()->first - unscaledTime_);
    if (!scaledTimers_.empty() && timeScale_ > 0) {
      // A timer 1 s away at scale 2 is due in 0.5 s. The sleep is capped because a longer frame
      // would be cut to `kMaxDeltaTime`, and the scaled clock would fall behind.
      next = std::min({next, kMaxDeltaTime, (scaledTimers_.begin()->first - time_) / timeScale_});
    }
  }
  // The time already spent counts: at 30 frames a second, 10 ms of work leave 23 ms. A late frame
  // starts at once.
  timer_->start(std::max(0, static_cast<int>(std::lround((next - SinceFrameBegan()) * 1000))));
}

void FrameLoop::RequestFrame() {
  if (!std::exchange(frameRequested_, true) && pacing_ == Pacing::OnDemand) Schedule();
}

void FrameLoop::Defer(std::function<void()> action) {
  deferred_.push_back(std::move(action));
  if (!inFrame_) RequestFrame();
}

QDateTime FrameLoop::UtcNow() const {
  return timer_ ? QDateTime::currentDateTimeUtc() : epoch_.addMSecs(std::llround(unscaledTime_ * 1000));
}

void FrameLoop::SetUtcNow(const QDateTime& now) {
  // Moves the epoch back by the time already run, so that `UtcNow` gives `now` at this moment: 10
  // s in, the epoch is 10 s earlier.
  epoch_ = now.toUTC().addMSecs(-std::llround(unscaledTime_ * 1000));
}

Task<> FrameLoop::NextFrame() {
  return Wait(nextFrame_);
}

Task<> FrameLoop::EndOfFrame() {
  return Wait(endOfFrame_);
}

Task<> FrameLoop::AfterUnscaled(Seconds duration) {
  // `unscaledTime_` stands still during a frame, so the real time since it began is added;
  // otherwise the wait would end early.
  return Wait(unscaledTimers_, unscaledTime_ + SinceFrameBegan() + duration.count());
}

Task<> FrameLoop::AfterScaled(Seconds duration) {
  return Wait(scaledTimers_, time_ + duration.count());
}

Task<> FrameLoop::Wait(Waiters& waiters) {
  // Within a frame no request is needed: `Schedule` looks at the queues at its end.
  if (!inFrame_) RequestFrame();
  return waiters.emplace_back().GetTask();
}

Task<> FrameLoop::Wait(Timers& timers, double due) {
  if (!inFrame_) RequestFrame();
  return timers.emplace(due, Completion<>())->second.GetTask();
}

double FrameLoop::SinceFrameBegan() const {
  return timer_ ? static_cast<double>(frameBegan_.nsecsElapsed()) / 1e9 : 0;
}

}  // namespace Kivos::Engine
