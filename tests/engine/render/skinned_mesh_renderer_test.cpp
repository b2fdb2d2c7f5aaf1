/*
 * Draws a small skinned bar and compares the pixels it covers with positions worked out by hand.
 * The fixture builds mesh, bones and renderer anew for each test, which then moves a bone or sets
 * a shape's weight and draws again. One unit is 50 pixels and the origin lies at pixel (50, 50)
 * with y upwards, so the bar at rest covers x from 50 to 60 and y from 20 to 50.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "render/drawing_test.h"

namespace Kivos::Engine {
namespace {

using namespace Testing;

/// A bar from (0, 0) to (0.2, 0.6). Its foot is on the bone "Base" and its top on "Tip", which rests at (0, 0.4).
/// Its last blend shape doubles its width.
class SkinnedMeshRendererTest : public DrawingTest {
 protected:
  SkinnedMeshRendererTest() {
    Bar->BoneNames = {"Base", "Tip"};
    Bar->BindPoses = {glm::mat4(1), glm::translate(glm::mat4(1), {0, -0.4F, 0})};
    Bar->BoneIndices = {{0, 0, 0, 0}, {0, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}};
    Bar->BoneWeights.assign(4, {1, 0, 0, 0});
    // Ninety-nine empty shapes go first, so that "wide" lands at index kWide.
    Bar->BlendShapes.resize(kWide);
    Bar->BlendShapes.push_back({"wide", {1, 2}, {{0.2F, 0, 0}, {0.2F, 0, 0}}, {}});
    Tip.Transform().SetLocalPosition({0, 0.4F, 0});
    Skin.FindBones(Base);
  }

  static constexpr int kWide = 99;
  std::shared_ptr<Mesh> Bar = Rectangle({0, 0}, {0.2F, 0.6F});
  GameObject& Base = GameObject::Create("Base");
  GameObject& Tip = GameObject::Create("Tip", &Base);
  SkinnedMeshRenderer& Skin = Show<SkinnedMeshRenderer>(Bar, Flat(0xffffff));
};

TEST_F(SkinnedMeshRendererTest, ASkinnedMorphedMeshLandsWhereItShould) {
  EXPECT_EQ(Covered(Frame()), QRect(50, 20, 10, 30));

  // The top edge rises from 0.6 to 0.8, which is 10 pixels, while the foot stays on Base.
  Tip.Transform().SetLocalPosition({0, 0.6F, 0});
  EXPECT_EQ(Covered(Frame()), QRect(50, 10, 10, 40));

  Skin.SetBlendShapeWeight(kWide, 50);
  EXPECT_EQ(Covered(Frame()), QRect(50, 10, 15, 40));

  // The shape is applied before the bones, so it turns with them.
  Skin.SetBlendShapeWeight(kWide, 100);
  Base.Transform().Rotate({0, 0, 1}, 90);
  // A quarter turn takes (x, y) to (-y, x): the height of 0.8 becomes x from 10 to 50, and the
  // doubled width of 0.4 becomes y from 30 to 50.
  EXPECT_EQ(Covered(Frame()), QRect(10, 30, 40, 20));

  Skin.SetBlendShapeWeight(kWide, 0);
  EXPECT_EQ(Covered(Frame()), QRect(10, 40, 40, 10));
}

TEST_F(SkinnedMeshRendererTest, AVertexFollowsFourBonesByTheirWeights) {
  Bar->BindPoses.assign(kMaxBones, glm::mat4(1));
  Bar->BoneNames.clear();
  Bar->BoneIndices.assign(4, {3, 70, 140, kMaxBones - 1});
  Bar->BoneWeights.assign(4, {0.4F, 0.3F, 0.2F, 0.1F});
  Bar->MarkChanged();
  std::vector<Transform*> bones(kMaxBones);
  // The weighted shifts are -0.04, -0.06, -0.1 and -0.2, together -0.4, so the bar lands 20 pixels
  // to the left.
  for (const auto& [index, x] : {std::pair{3, -0.1F}, {70, -0.2F}, {140, -0.5F}, {kMaxBones - 1, -2.0F}}) {
    bones[index] = &GameObject::Create("Bone").Transform();
    bones[index]->SetPosition({x, 0, 0});
  }
  Skin.SetBones(bones);

  EXPECT_EQ(Covered(Frame()), QRect(30, 20, 10, 30));
}

TEST_F(SkinnedMeshRendererTest, BoundsFollowThePoseWhenAskedTo) {
  Base.Transform().SetPosition({0, -3, 0});
  Skin.SetBlendShapeWeight(kWide, 100);
  EXPECT_FLOAT_EQ(Skin.Bounds().Min.y, 0);

  Skin.SetUpdateWhenOffscreen(true);
  EXPECT_FLOAT_EQ(Skin.Bounds().Min.y, -3);
  EXPECT_FLOAT_EQ(Skin.Bounds().Max.x, 0.4F);
}

TEST_F(SkinnedMeshRendererTest, WeightsFollowTheirNamesToANewMesh) {
  Skin.SetBlendShapeWeight(kWide, 100);
  auto rebuilt = std::make_shared<Mesh>(*Bar);
  rebuilt->BlendShapes = {Bar->BlendShapes[kWide], {.Name = "new"}};
  Skin.SetSharedMesh(rebuilt);

  // "wide" moved from index 99 to 0 and took its weight along; the shape now at 1 starts from
  // zero.
  EXPECT_EQ(Skin.GetBlendShapeWeight(1), 0);
  EXPECT_EQ(Covered(Frame()), QRect(50, 20, 20, 30));
}

TEST_F(SkinnedMeshRendererTest, ALostBoneLeavesItsVerticesAtRest) {
  Tip.Transform().SetLocalPosition({0, 0.6F, 0});
  DestroyImmediate(Tip);
  // The top is back at 0.6, not at the 0.8 that Tip had raised it to.
  EXPECT_EQ(Covered(Frame()), QRect(50, 20, 10, 30));
}

}  // namespace
}  // namespace Kivos::Engine
