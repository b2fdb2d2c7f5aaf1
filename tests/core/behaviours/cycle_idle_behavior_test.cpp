/*
 * Plays a simulated idle for five minutes and checks when variations interrupt it and which ones.
 * `Play` builds a controller with a base state that carries the behaviour and one state per
 * trigger, then steps the frames and notes each variation with the idle time before it. The tests
 * judge those notes, so they hold for whatever random choices are made.
 */
#include "core/behaviours/cycle_idle_behavior.h"

#include <set>

#include "support/runtime_test.h"

namespace Kivos::Core {
namespace {

using namespace Testing;

class CycleIdleBehaviorTest : public RuntimeTest {
 protected:
  struct Variation {
    QString Name;
    double After;  // Seconds of base idle.
  };

  /// Plays an idle of two seconds, with a variation for each trigger, for five minutes.
  static std::vector<Variation> Play(const QStringList& triggers) {
    const auto clip = std::make_shared<Engine::AnimationClip>("clip", 2.0F, true);
    auto controller = std::make_shared<Engine::AnimatorController>("idle", triggers);
    controller->States.push_back({"base", clip, {}, {CycleIdleBehavior::kTypeName}});
    for (const QString& trigger : triggers) {
      // The size before the push is the index of the state added next, so the first trigger leads
      // to state 1. Swapping the two lines would point each transition one too far.
      controller->States[0].Transitions.push_back({static_cast<int>(controller->States.size()), trigger, {}, 0});
      controller->States.push_back({trigger, clip, {{.To = 0, .Duration = 0}}, {}});
    }
    auto& animator = Engine::GameObject::Create("Avatar").AddComponent<Engine::Animator>();
    animator.AddBehaviourType<CycleIdleBehavior>(CycleIdleBehavior::kTypeName);
    animator.SetController(controller);

    std::vector<Variation> played;
    double idling = 0;
    // 1200 frames of a quarter second make 300 seconds.
    for (int frame = 0; frame < 1200; ++frame) {
      StepFrames(1, 0.25s);
      if (animator.CurrentState()->Name == "base") {
        idling += 0.25;
      } else {
        // A variation has to be over by the next frame; otherwise it would be noted twice, the
        // second time after no idle at all.
        played.push_back({animator.CurrentState()->Name, std::exchange(idling, 0)});
      }
    }
    return played;
  }
};

TEST_F(CycleIdleBehaviorTest, AVariationComesAfterOneToThreePlaysAndNeverTwiceInARow) {
  const std::vector<Variation> played = Play({"a", "b", "c"});
  std::set<QString> names;
  std::set<double> waits;
  for (std::size_t i = 0; i < played.size(); ++i) {
    names.insert(played[i].Name);
    waits.insert(played[i].After);
    if (i > 0) EXPECT_NE(played[i].Name, played[i - 1].Name);
  }
  EXPECT_EQ(names.size(), 3U);
  ASSERT_GT(waits.size(), 4U);
  EXPECT_GT(*waits.begin(), 2);
  // Three plays of two seconds make 6, and one frame is added before the change is seen.
  EXPECT_LE(*waits.rbegin(), 6.25);
}

TEST_F(CycleIdleBehaviorTest, ALoneVariationRepeatsAndNoneLeavesTheIdleAlone) {
  // Even with the longest wait, a round takes 6.25 seconds and one frame, 6.5 in all, which fits
  // about 46 times into 300 seconds.
  EXPECT_GT(Play({"only"}).size(), 40U);
  EXPECT_TRUE(Play({}).empty());
}

}  // namespace
}  // namespace Kivos::Core
