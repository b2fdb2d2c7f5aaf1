/*
 * Plays the pack's clips on one skeleton figure and checks where the joints go. Play poses the
 * figure at each key time and copies the joint positions out, so the tests compare plain arrays
 * after the figure has moved on. One test bounds the motion of the built clips for each body, and
 * the other holds the left foot still through the idle states.
 */
#include <algorithm>

#include "engine/animation/poser.h"
#include "engine/gltf/instantiate.h"
#include "pack/art/skeleton.h"
#include "pack/motion/clips.h"
#include "pack/output/engine_models.h"
#include "support/runtime_test.h"

namespace Kivos::Pack {
namespace {

using Joints = std::array<glm::vec3, kBoneCount>;

class MotionTest : public Testing::RuntimeTest {
 protected:
  /// Where every joint is, in each of the clip's frames.
  std::vector<Joints> Play(const Engine::AnimationClip& clip) {
    Engine::AnimationClip once = clip;
    // Done on a copy, as the clip is const. The last key has to give the end pose; wrapped round
    // to the start, it would make the comparison of first and last frame meaningless.
    once.IsLooping = false;
    std::vector<Joints> frames;
    // The first track's key times stand for the whole clip, so a clip needs at least one track.
    for (const float time : clip.Tracks.front().Times) {
      Engine::Poser().Apply(figure_, {&once, time});
      // Positions are stored in the order of Skeleton(), and Of() indexes them by the value of
      // Bone, so the two orders must agree.
      std::ranges::transform(Skeleton(), frames.emplace_back().begin(), [this](const Joint& joint) {
        return figure_.FindInHierarchy(joint.Name)->Transform().Position();
      });
    }
    return frames;
  }

  static glm::vec3 Of(const Joints& joints, Bone bone) { return joints.at(static_cast<int>(bone)); }

  static float Farthest(const Joints& from, const Joints& to) {
    float farthest = 0;
    for (int bone = 0; bone < kBoneCount; ++bone)
      farthest = std::max(farthest, glm::distance(from.at(bone), to.at(bone)));
    return farthest;
  }

 private:
  Engine::GameObject& figure_ = Engine::Instantiate(SkeletonModel(), "Figure");
};

TEST_F(MotionTest, EveryClipIsSmoothEndsWhereItBeganAndKeepsItsHandsAndFeetOutOfThings) {
  for (const BodyType body : kBodyTypes) {
    for (const auto& clip : BuildClips(body)) {
      SCOPED_TRACE(clip->Name.toStdString() + ", " + LabelOf(body));
      const std::vector<Joints> frames = Play(*clip);
      EXPECT_LT(Farthest(frames.front(), frames.back()), 0.01F);
      for (std::size_t i = 0; i < frames.size(); ++i) {
        const Joints& now = frames[i];
        // Bounds the step of the fastest joint between neighbouring frames, which catches a jump
        // that the end poses alone would not show. A failed ASSERT ends the whole test, so later
        // clips are not reached.
        if (i > 0) ASSERT_LT(Farthest(frames[i - 1], now), 0.27F) << "frame " << i;
        for (const Bone toes : {Bone::LeftToes, Bone::RightToes})
          ASSERT_GT(Of(now, toes).y, PositionOf(toes).y - 0.002F);
        for (const Bone fingers : {Bone::LeftFingers, Bone::RightFingers}) {
          ASSERT_GT(glm::distance(Of(now, fingers), Of(now, Bone::Head) + glm::vec3(0, 0.14F, 0)), 0.27F)
              << "frame " << i;
          for (const Bone trunk : {Bone::Hips, Bone::Spine, Bone::Chest}) {
            ASSERT_GT(glm::distance(Of(now, fingers), Of(now, trunk)), 0.17F) << "frame " << i;
          }
        }
      }
    }
  }
}

// The avatar is set on the ground by its lowest point, at whatever moment of its idle it is rebuilt.
TEST_F(MotionTest, TheIdleAndItsVariationsKeepAFootPlanted) {
  for (const BodyType body : kBodyTypes) {
    for (const Engine::AnimatorState& state : BuildIdleAnimator(body).States) {
      const std::vector<Joints> frames = Play(*state.Clip);
      for (const Joints& now : frames) {
        ASSERT_LT(glm::distance(Of(now, Bone::LeftFoot), Of(frames.front(), Bone::LeftFoot)), 0.001F)
            << state.Name.toStdString();
        // The check above would also pass for a foot held still in the air, so its height is
        // compared with the skeleton's own as well.
        ASSERT_NEAR(Of(now, Bone::LeftFoot).y, PositionOf(Bone::LeftFoot).y, 0.001F);
      }
    }
  }
}

}  // namespace
}  // namespace Kivos::Pack
