/*
 * Checks the order in which components, scenes, timers and transforms are stepped. A Probe appends
 * a word to the fixture's trace at each callback, and a test steps frames and compares the whole
 * trace, so a missing, repeated or misplaced callback shows up alike. The trace is emptied
 * whenever it is read, so each comparison covers only what happened since the last one.
 */
#include <utility>

#include "engine/runtime/scene_manager.h"
#include "support/runtime_test.h"

namespace Kivos::Engine {
namespace {

using Testing::Advance;
using Testing::StepFrames;

class Probe : public Component {
 public:
  explicit Probe(QString* trace, bool failsToWake = false) : trace_(*trace), failsToWake_(failsToWake) {}

  Routine Tick() {
    while (true) {
      co_await NextFrame();
      trace_ += "tick ";
    }
  }

 private:
  void Awake() override {
    trace_ += "awake ";
    if (failsToWake_) throw Error("A reference was not set!");
  }
  void OnEnable() override { trace_ += "enable "; }
  void Start() override { trace_ += "start "; }
  void Update() override { trace_ += "update "; }
  void OnDisable() override { trace_ += "disable "; }
  void OnDestroy() override { trace_ += "destroy "; }

  QString& trace_;
  bool failsToWake_;
};

class LifecycleTest : public Testing::RuntimeTest {
 protected:
  // The scene manager outlives the test, and the builders registered with it may capture the
  // fixture. This body runs before trace_ is destroyed, so a Probe that writes during Clear still
  // has its string.
  ~LifecycleTest() override { SceneManager::Instance().Clear(); }

  QString TakeTrace() { return std::exchange(trace_, {}).trimmed(); }

  QString trace_;
};

TEST_F(LifecycleTest, StepsFollowTheHierarchyAndRoutinesEndWithIt) {
  GameObject& parent = GameObject::Create("parent");
  parent.SetActive(false);
  Probe& probe = GameObject::Create("child", &parent).AddComponent<Probe>(&trace_);
  StepFrames();
  EXPECT_EQ(TakeTrace(), "");

  parent.SetActive(true);
  Forget(probe.Tick());
  StepFrames(2);
  EXPECT_EQ(TakeTrace(), "awake enable start update tick update tick");

  parent.SetActive(false);
  parent.SetActive(true);
  Destroy(parent);
  Destroy(parent);
  StepFrames(2);
  // There is no "tick", because the routine ended when the parent was switched off and does not
  // resume with it. Nor is there a second "awake" or "start", and destroying twice gives one
  // "destroy", after that frame's update.
  EXPECT_EQ(TakeTrace(), "disable enable update disable destroy");
}

TEST_F(LifecycleTest, ABehaviourThatFailsToWakeIsDisabled) {
  GameObject::Create("broken").AddComponent<Probe>(&trace_, true);
  StepFrames();
  // The throw keeps the component from being enabled, so neither "enable" nor "update" follows.
  EXPECT_EQ(TakeTrace(), "awake");
  EXPECT_TRUE(Log.Contains("A reference was not set!"));
}

TEST_F(LifecycleTest, ALoadReplacesAllButKeptObjectsAtTheEndOfTheFrame) {
  auto& scenes = SceneManager::Instance();
  scenes.Register("scene", [this] {
    GameObject::Create("actor").AddComponent<Probe>(&trace_);
    trace_ += "built ";
  });
  const QPointer<GameObject> kept = &GameObject::Create("kept");
  scenes.KeepAcrossLoads(*kept);
  scenes.SceneLoaded.Add(kept.data(), [this](const QString& name) { trace_ += name + " "; });
  scenes.LoadNow("scene");
  // Components wake only after the builder has returned, and SceneLoaded fires once they are
  // enabled.
  EXPECT_EQ(TakeTrace(), "built awake enable scene");

  Testing::Await(scenes.Load("scene"));
  EXPECT_EQ(TakeTrace(), "start update disable destroy built awake enable scene");
  EXPECT_THROW(Testing::Await(scenes.Load("unknown")), Error);
  // The kept object and the latest actor: the failed load took nothing away.
  EXPECT_EQ(GameObject::Roots().size(), 2);
}

TEST_F(LifecycleTest, OnlyScaledWaitsFeelTheTimeScale) {
  QObject owner;
  auto doomed = std::make_unique<QObject>();
  FrameLoop::Instance().SetTimeScale(2);
  const Task<> delay = Delay(1s);
  Forget(CallLater(&owner, 1s, [this] { trace_ += "called "; }));
  Forget(CallLater(doomed.get(), 1s, [] { FAIL(); }));
  CallLater(&owner, 1s, [] { FAIL(); }).Cancel();
  doomed.reset();

  // At 60 frames a second and double speed, 30 frames make half a real second and one scaled
  // second, so the call is due on the thirtieth. Delay counts real time and needs the other 500
  // ms.
  StepFrames(29);
  EXPECT_EQ(TakeTrace(), "");
  StepFrames();
  EXPECT_EQ(TakeTrace(), "called");
  EXPECT_FALSE(delay.IsDone());
  Advance(500ms);
  EXPECT_TRUE(delay.IsDone());
}

TEST_F(LifecycleTest, AnOnDemandLoopRunsNoFramesWhileItWaitsForATimer) {
  FrameLoop::Instance().Run(FrameLoop::Pacing::OnDemand);
  QEventLoop events;
  Delay(200ms).OnDone([&] { events.quit(); });
  events.exec();
  // Frames run without pause would number about 12 in 200 ms.
  EXPECT_LT(FrameLoop::Instance().FrameCount(), 5);
}

TEST_F(LifecycleTest, AChildMovesWithItsParent) {
  GameObject& parent = GameObject::Create("parent");
  GameObject& child = GameObject::Create("child");
  parent.Transform().SetLocalPosition({1, 0, 0});
  child.Transform().SetPosition({1, 0, 2});
  // Keeping the world position gives the child the local position (0, 0, 2), which the quarter
  // turn about y swings to (2, 0, 0), or (3, 0, 0) in the world.
  child.SetParent(&parent, true);
  EXPECT_LT(glm::distance(child.Transform().Position(), {1, 0, 2}), 1e-5);
  parent.Transform().Rotate({0, 1, 0}, 90);
  EXPECT_LT(glm::distance(child.Transform().Position(), {3, 0, 0}), 1e-5);
  // A parent below its own child would close a loop.
  EXPECT_THROW(parent.SetParent(&child), Error);
}

}  // namespace
}  // namespace Kivos::Engine
