/*
 * Checks two behaviours by stepping frames and firing events: a dispatcher that takes actions from
 * another thread, and a turntable that follows drags.
 */
#include <thread>

#include "core/behaviours/object_transformer.h"
#include "core/behaviours/thread_dispatcher.h"
#include "engine/runtime/game_object.h"
#include "support/runtime_test.h"

namespace Kivos::Core {
namespace {

using BehavioursTest = Testing::ContextTest;
using Engine::GameObject;
using Testing::StepFrames;

TEST_F(BehavioursTest, TheDispatcherRunsOneActionAFrameAndOutlivesAFailingOne) {
  auto& dispatcher = GameObject::Create("dispatcher").AddComponent<ThreadDispatcher>();
  bool ran = false;
  // The empty action is logged and takes no frame, the throwing one uses the first frame, and the
  // last runs in the second. The join makes sure that all three were handed over before a frame is
  // stepped.
  std::jthread([&] {
    dispatcher.Invoke({});
    dispatcher.Invoke([] { throw Error("no"); });
    dispatcher.Invoke([&] { ran = true; });
  }).join();
  StepFrames();
  EXPECT_FALSE(ran);
  StepFrames();
  EXPECT_TRUE(ran);
  EXPECT_EQ(Log.Errors().size(), 2);
}

TEST_F(BehavioursTest, TheTurntableFollowsADragToTheRight) {
  auto& turntable = GameObject::Create("avatar").AddComponent<ObjectTransformer>();
  StepFrames();
  // Half a degree per unit: 100 gives 50. 400 gives 200, which comes out as 20, a half turn less.
  for (const auto& [drag, degrees] : {std::pair{100.f, 50.f}, {400.f, 20.f}, {-10.f, -5.f}}) {
    Context().EventBus().Fire(EventTypes::ResetUMAActorRotation);
    Context().EventBus().Fire(EventTypes::DragDeltaChangedEvent, drag);
    const glm::vec3 face = turntable.Transform().Rotation() * glm::vec3(0, 0, 1);
    EXPECT_NEAR(glm::degrees(std::atan2(face.x, face.z)), degrees, 1e-3);
  }
}

}  // namespace
}  // namespace Kivos::Core
