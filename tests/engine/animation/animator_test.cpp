/*
 * Drives an Animator in steps of a quarter second and reads the result from the positions of two
 * bones. The controller loops Idle and leaves it by trigger for Reach or Kick, which both lead
 * back once they have played through. Each clip puts its bone at values of its own, so a position
 * tells which state is playing and how far a blend has come. The last tests let an AnimationGraph
 * take over from the states and feed damaged controllers to the parser.
 */
#include "engine/animation/animation_graph.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "support/runtime_test.h"
#include "support/shapes.h"

namespace Kivos::Engine {
namespace {

using namespace Testing;
using testing::ElementsAre;

/// One second in which the bone moves along x.
std::shared_ptr<const AnimationClip> Slide(const char* name, const char* bone, float from, float to, bool looping) {
  const AnimationTrack track{
      bone, TrackProperty::Position, Interpolation::Linear, {0, 1}, {{from, 0, 0, 0}, {to, 0, 0, 0}}};
  return std::make_shared<AnimationClip>(name, 1, looping, std::vector{track});
}

// Reach and kick hold one value throughout, so a hand between 1 and 10 can only come from a blend.
const std::vector kClips = {Slide("idle", "Hand", 0, 1, true), Slide("reach", "Hand", 10, 10, false),
                            Slide("kick", "Foot", 5, 5, false)};

// Idle also names a behaviour, Unknown, that is not registered anywhere here; the controller has
// to play regardless.
constexpr char kController[] = R"({"triggers": ["reach", "kick"], "states": [
  {"name": "Idle", "clip": "idle", "behaviours": ["Spy", "Unknown"], "transitions": [
    {"to": "Reach", "trigger": "reach", "duration": 0.5},
    {"to": "Kick", "trigger": "kick", "exitTime": 0.5, "duration": 0}]},
  {"name": "Reach", "clip": "reach", "transitions": [{"to": "Idle", "exitTime": 1, "duration": 0}]},
  {"name": "Kick", "clip": "kick", "transitions": [{"to": "Idle", "exitTime": 1, "duration": 0}]}]})";

class Spy : public StateBehaviour {
 public:
  // Static because the animator makes the Spy itself and the tests hold no pointer to it. It
  // outlives a test, so the fixture clears it first.
  static inline QStringList Calls;

  void OnStateEnter(Animator& /*animator*/, const AnimatorState& state) override { Calls << "enter " + state.Name; }
  void OnStateUpdate(Animator& /*animator*/, const AnimatorState& /*state*/) override { Calls << "update"; }
  void OnStateExit(Animator& /*animator*/, const AnimatorState& /*state*/) override { Calls << "exit"; }
};

class AnimatorTest : public RuntimeTest {
 protected:
  AnimatorTest() {
    Spy::Calls.clear();
    Foot.Transform().SetLocalPosition({-1, 0, 0});
    Player.AddBehaviourType<Spy>("Spy");
    // Through the written form and back, so that both directions are covered.
    const QByteArray written = AnimatorController::FromJson(kController, kClips).ToJson();
    Player.SetController(std::make_shared<AnimatorController>(AnimatorController::FromJson(written, kClips)));
    // This frame starts Idle at time 0, so the tests count their quarters from there.
    Quarters(1);
  }

  static void Quarters(int count) { StepFrames(count, 0.25s); }
  float XOf(const char* bone) const { return Figure.FindInHierarchy(bone)->Transform().LocalPosition().x; }

  // Has to stay the first of these members, because the initializers of the others use it.
  GameObject& Figure = GameObject::Create("Figure");
  GameObject& Foot = GameObject::Create("Foot", &Figure);
  GameObject& Hand = GameObject::Create("Hand", &GameObject::Create("Arm", &Figure));
  Animator& Player = Figure.AddComponent<Animator>();
};

TEST_F(AnimatorTest, LoopsItsFirstStateUnderTheTimeScale) {
  Quarters(5);
  // Five quarters make 1.25 seconds, which wraps to 0.25 in a clip of one second. At double speed
  // the next quarter adds 0.5 and gives 0.75.
  EXPECT_FLOAT_EQ(XOf("Hand"), 0.25F);
  FrameLoop::Instance().SetTimeScale(2);
  Quarters(1);
  EXPECT_FLOAT_EQ(XOf("Hand"), 0.75F);
}

TEST_F(AnimatorTest, ATriggerCrossFadesOnceAndTheExitTimeLeadsBack) {
  Player.SetTrigger("reach");
  Quarters(2);
  EXPECT_TRUE(Player.IsInTransition());
  // The first frame starts the fade and the second is 0.25 seconds into its 0.5, so both states
  // weigh half: Idle has its hand at 0.5 and Reach at 10.
  EXPECT_FLOAT_EQ(XOf("Hand"), (0.5F + 10) / 2);
  Quarters(1);
  EXPECT_FLOAT_EQ(XOf("Hand"), 10);

  Quarters(3);
  EXPECT_EQ(Player.CurrentState()->Name, "Idle");
  // The behaviour belongs to Idle alone, so Reach leaves no trace in the list.
  EXPECT_THAT(Spy::Calls, ElementsAre("enter Idle", "update", "exit", "enter Idle", "update"));
}

TEST_F(AnimatorTest, ATriggerWaitsForTheExitTimeAndUnmovedBonesGoBackToRest) {
  Quarters(3);
  Player.SetTrigger("kick");
  // Idle is at 0.75 when the trigger comes, already past the exit time of 0.5. It therefore plays
  // on through 1.25, and the third frame reaches 1.5, the middle of the next loop, where Kick
  // begins.
  Quarters(2);
  EXPECT_EQ(Player.CurrentState()->Name, "Idle");
  Quarters(1);
  EXPECT_FLOAT_EQ(XOf("Foot"), 5);
  // Kick has no track for the hand, so the hand returns to its rest position rather than staying
  // where Idle left it. The foot does the same below, going back to -1.
  EXPECT_FLOAT_EQ(XOf("Hand"), 0);
  Quarters(4);
  EXPECT_FLOAT_EQ(XOf("Foot"), -1);
}

TEST_F(AnimatorTest, GoesOnWithASkeletonThatWasRebuilt) {
  DestroyImmediate(Hand);
  Quarters(1);
  // The new hand hangs directly under the figure and no longer under the arm, so it has to be
  // found again by name. Idle kept its time meanwhile and is at 0.5.
  GameObject::Create("Hand", &Figure);
  Quarters(1);
  EXPECT_FLOAT_EQ(XOf("Hand"), 0.5F);
}

TEST_F(AnimatorTest, AGraphHoldsOneClipAtItsTimeAndThenGivesWay) {
  auto clip = std::make_shared<AnimationClip>(*Slide("wave", "Foot", 0, 8, false));
  clip->Tracks.push_back(
      {"smile", TrackProperty::BlendShapeWeight, Interpolation::Linear, {0, 1}, {glm::vec4(0), {100, 0, 0, 0}}});
  auto& face = Show<SkinnedMeshRenderer>(Rectangle({0, 0}, {1, 1}), nullptr);
  // The smile comes second on purpose: the track names its shape, and a weight put on the first
  // shape would show up as a mistake.
  face.SharedMesh()->BlendShapes = {{.Name = "frown"}, {.Name = "smile"}};
  face.Object().SetParent(&Figure);
  {
    AnimationGraph graph(Player, clip);
    graph.Evaluate();
    EXPECT_FLOAT_EQ(XOf("Foot"), 0);
    graph.SetTime(0.75);
    // The graph's time stands still while frames pass: the foot stays at 0.75 * 8 = 6 and the
    // weight at 75.
    Quarters(3);
    EXPECT_FLOAT_EQ(XOf("Foot"), 6);
    EXPECT_FLOAT_EQ(face.GetBlendShapeWeight(1), 75);
  }
  Quarters(1);
  EXPECT_FLOAT_EQ(XOf("Foot"), -1);
  // Idle was at 0 when the graph took over and has moved on by a single quarter, so it did not run
  // under the graph.
  EXPECT_FLOAT_EQ(XOf("Hand"), 0.25F);
  EXPECT_FLOAT_EQ(face.GetBlendShapeWeight(1), 0);

  const AnimationGraph orphan(Player, clip);
  DestroyImmediate(Figure);
  // There is nothing to compare here; the test passes if evaluating, and then destroying, a graph
  // whose animator is gone does no harm.
  orphan.Evaluate();
}

TEST(AnimatorControllerTest, RefusesWhatItCannotPlay) {
  // Each pair must match the controller text down to its spaces. If the first text is not found,
  // nothing is damaged, the controller loads and the test fails.
  const std::pair<const char*, const char*> damages[] = {
      {R"("states")", R"("other")"},
      {R"("clip": "kick")", R"("clip": "jump")"},
      {R"("to": "Kick")", R"("to": "Jump")"},
      {R"("trigger": "kick")", R"("trigger": "jump")"},
      {R"("exitTime": 1)", R"("exitTime": 2)"},
      {R"("duration": 0.5)", R"("duration": -1)"},
  };
  for (const auto& [sound, damaged] : damages) {
    EXPECT_THROW(AnimatorController::FromJson(QByteArray(kController).replace(sound, damaged), kClips), Error)
        << damaged;
  }
}

}  // namespace
}  // namespace Kivos::Engine
