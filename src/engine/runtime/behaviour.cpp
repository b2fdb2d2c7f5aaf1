/*
 * Drives behaviours through their steps by a few flags. Changes to the host or to the enabled flag
 * lead to `Refresh`, which wakes the behaviour or queues it for the open batch, and then has
 * `SetRunning` enter it in the shared roster or take it out. The frame's passes walk that roster.
 * The rosters are globals without a lock, so all this belongs on one thread.
 */
#include "engine/runtime/behaviour.h"

#include <algorithm>
#include <list>
#include <utility>
#include <vector>

#include "engine/runtime/frame_loop.h"
#include "platform/log.h"

namespace Kivos::Engine {
namespace {

/// A list that may change while it is walked: a removed entry leaves a gap until the walk is over.
class Roster {
 public:
  void Add(Behaviour* behaviour) { entries_.push_back(behaviour); }
  void Remove(Behaviour* behaviour) { std::ranges::replace(entries_, behaviour, nullptr); }

  template <class Visit>
  void ForEach(Visit visit) {
    ++walks_;
    // The size is read afresh, so entries added during the walk are visited too.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      if (Behaviour* behaviour = entries_[i]) LoggingErrors([&] { visit(*behaviour); });
    }
    // Only the outermost walk may close the gaps, as erasing shifts the indices that the other
    // walks stand on.
    if (--walks_ == 0) std::erase(entries_, nullptr);
  }

 private:
  std::vector<Behaviour*> entries_;
  int walks_ = 0;
};

Roster running;
// One roster for each outermost batch. There are several when an `Awake` opens a batch of its own.
std::list<Roster> waitingToWake;
int openBatches = 0;

}  // namespace

Behaviour::~Behaviour() {
  if (running_) running.Remove(this);
  for (Roster& batch : waitingToWake) batch.Remove(this);
}

void Behaviour::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Refresh();
}

void Behaviour::SetHostActive(bool active) {
  hostActive_ = active;
  if (!active) StopAllRoutines();
  Refresh();
}

void Behaviour::Retire() {
  if (std::exchange(retired_, true)) return;
  StopAllRoutines();
  SetRunning(false);
  if (awake_) LoggingErrors([this] { OnDestroy(); });
}

void Behaviour::Refresh() {
  if (retired_) return;
  if (!awake_) {
    if (!hostActive_) return;
    // May queue a behaviour twice; the second `Refresh` then finds it awake and changes nothing.
    if (openBatches > 0) return waitingToWake.back().Add(this);
    awake_ = true;
    try {
      Awake();
    } catch (...) {
      enabled_ = false;
      LogUnhandled(std::current_exception());
    }
  }
  // The flags are read again because `Awake` may have changed them.
  SetRunning(hostActive_ && enabled_ && !retired_);
}

void Behaviour::SetRunning(bool run) {
  // The flag changes before the hooks run, so a nested call sees the new state.
  if (std::exchange(running_, run) == run) return;
  if (run) {
    running.Add(this);
    if (!started_) FrameLoop::Instance().RequestFrame();
    LoggingErrors([this] { OnEnable(); });
  } else {
    running.Remove(this);
    LoggingErrors([this] { OnDisable(); });
  }
}

const QObject* Behaviour::RoutineOwner() {
  if (!routines_) routines_ = std::make_unique<QObject>();
  return routines_.get();
}

void Behaviour::StartAll() {
  running.ForEach([](Behaviour& behaviour) {
    // Marked first, so a `Start` that throws is not tried again.
    if (!std::exchange(behaviour.started_, true)) behaviour.Start();
  });
}

void Behaviour::UpdateAll() {
  running.ForEach([](Behaviour& behaviour) {
    if (behaviour.started_) behaviour.Update();
  });
}

void Behaviour::LateUpdateAll() {
  running.ForEach([](Behaviour& behaviour) {
    if (behaviour.started_) behaviour.LateUpdate();
  });
}

WakeBatch::WakeBatch() {
  if (openBatches++ == 0) waitingToWake.emplace_back();
}

WakeBatch::~WakeBatch() {
  if (--openBatches > 0) return;
  // The count is already zero, so a batch opened by an `Awake` adds and removes its own roster;
  // the list keeps this one in place meanwhile.
  waitingToWake.back().ForEach([](Behaviour& behaviour) { behaviour.Refresh(); });
  waitingToWake.pop_back();
}

}  // namespace Kivos::Engine
