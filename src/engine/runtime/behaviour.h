#pragma once

#include <QObject>
#include <memory>

#include "platform/task.h"

namespace Kivos::Engine {

/// The lifecycle shared by the components of scene objects and the items of the canvas; their *host* is the object
/// or the item.
///
/// `Awake` runs once, when the host is first active. `OnEnable` and `OnDisable` follow each change of "active and
/// enabled". `Start` runs once, before the first `Update`. An error thrown by a step is logged and the frame goes
/// on; a behaviour whose `Awake` failed is disabled.
class Behaviour {
 public:
  Behaviour(const Behaviour&) = delete;
  Behaviour& operator=(const Behaviour&) = delete;
  virtual ~Behaviour();

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return running_; }

  /// Ends every `Routine` of this behaviour.
  void StopAllRoutines() { routines_.reset(); }

  /// For the host: it became active or inactive, counting its ancestors.
  void SetHostActive(bool active);
  /// For the host, before it deletes the behaviour: runs `OnDisable` and `OnDestroy`. No step runs afterwards.
  void Retire();

 protected:
  Behaviour() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  /// After every `Update` and routine of the frame, before it is drawn.
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class FrameLoop;
  friend class Routine;
  friend class WakeBatch;

  static void StartAll();
  static void UpdateAll();
  static void LateUpdateAll();

  void Refresh();
  void SetRunning(bool running);
  const QObject* RoutineOwner();

  std::unique_ptr<QObject> routines_;
  bool hostActive_ = false;
  bool enabled_ = true;
  bool awake_ = false;
  bool running_ = false;
  bool started_ = false;
  bool retired_ = false;
};

/// Holds back `Awake` while a tree of objects is put together, so that each behaviour wakes to find its references
/// set. They wake, in the order in which they became active, when the outermost batch ends.
class WakeBatch {
 public:
  WakeBatch();
  WakeBatch(const WakeBatch&) = delete;
  WakeBatch& operator=(const WakeBatch&) = delete;
  ~WakeBatch();
};

/// The return type of a behaviour's coroutine that ends when its host is deactivated. Otherwise a `Task<>`.
class Routine : public Task<> {
 public:
  Routine() = default;

  struct promise_type : Task<>::promise_type {
    template <class... Args>
    explicit promise_type(Behaviour& self, Args&...) : Task<>::promise_type(self.RoutineOwner()) {}

    Routine get_return_object() { return Routine(Task<>::promise_type::get_return_object()); }
  };

 private:
  explicit Routine(Task<> task) : Task<>(std::move(task)) {}
};

}  // namespace Kivos::Engine
