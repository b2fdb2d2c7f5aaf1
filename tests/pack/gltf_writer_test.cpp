/*
 * Writes small models to binary glTF, holds the bytes against the independent rules of GltfFaults,
 * then loads them and compares the result with the model that was written. The rules catch what
 * writer and loader would get wrong alike; the comparison catches what is lost in a valid file.
 */
#include "pack/output/gltf_writer.h"

#include "gltf_rules.h"
#include "support/runtime_test.h"
#include "support/small_models.h"

namespace Kivos::Pack {
namespace {

using testing::IsEmpty;

TEST(GltfWriter, ASkinnedMorphedTexturedMeshComesBack) {
  Part part = Testing::Triangle("cloth", Surface::Fabric, Qt::red);
  // One morph moves a single vertex and the other moves none, so both a partly and a wholly zero
  // morph have to survive.
  part.Mesh.Morphs = {{"puff", {{0, 0, 0}, {0, 0, 0.5F}, {0, 0, 0}}, std::vector<glm::vec3>(3)},
                      {"rest", std::vector<glm::vec3>(3), std::vector<glm::vec3>(3)}};
  const Engine::Model written = SkinnedModel({part});
  const QByteArray file = WriteGltf(written);
  EXPECT_THAT(Testing::GltfFaults(file), IsEmpty());
  // Shows that the rules can fail: without its last 4 bytes, the file is shorter than its header
  // says.
  EXPECT_THAT(Testing::GltfFaults(file.chopped(4)), Not(IsEmpty()));

  const Engine::Model read = Engine::LoadGltf(file);
  EXPECT_EQ(read.FindNode("Head")->Position, written.FindNode("Head")->Position);
  EXPECT_EQ(read.Nodes.at(read.FindNode("Head")->Parent).Name, "Neck");
  const Engine::Mesh& before = *written.FindNode("cloth")->Mesh;
  const Engine::Mesh& after = *read.FindNode("cloth")->Mesh;
  EXPECT_EQ(after.Vertices, before.Vertices);
  EXPECT_EQ(after.Uvs, before.Uvs);
  EXPECT_EQ(after.Triangles(), before.Triangles());
  EXPECT_EQ(after.BoneNames, before.BoneNames);
  EXPECT_EQ(after.BindPoses, before.BindPoses);
  EXPECT_EQ(after.BoneIndices, before.BoneIndices);
  // Weights are stored in steps of 1/65535, about 0.000015, so they come back close but not always
  // equal.
  EXPECT_NEAR(after.BoneWeights[0].y, before.BoneWeights[0].y, 1e-4);
  EXPECT_NEAR(after.Colors[0].g, before.Colors[0].g, 1e-4);
  // The morph without movement keeps its name and its place after "puff".
  ASSERT_EQ(after.BlendShapeIndex("rest"), 1);
  EXPECT_EQ(after.BlendShapes[0].Indices, before.BlendShapes[0].Indices);
  EXPECT_EQ(after.BlendShapes[0].DeltaVertices, before.BlendShapes[0].DeltaVertices);

  const Engine::Material& material = *read.FindNode("cloth")->Materials.at(0);
  EXPECT_EQ(material.Name(), "FabricMaterial");
  EXPECT_EQ(material.GetInt("_DoubleSided"), 1);
  EXPECT_EQ(material.MainTexture()->Image().pixelColor(0, 0), Qt::red);
}

TEST(GltfWriter, ClipsAndTheirAnimatorComeBack) {
  Part lid = Testing::Triangle("lid");
  lid.Mesh.Morphs = {{"blink", std::vector(3, glm::vec3(0, -1, 0)), std::vector<glm::vec3>(3)}};
  Engine::Model model = SkinnedModel({lid});
  // The tracks differ in property and interpolation. Both rotations have unit length, as the rules
  // demand: no turn, then a half turn about y. The weight uses only the first of its four numbers.
  const auto clip = std::make_shared<Engine::AnimationClip>(Engine::AnimationClip{
      "idle",
      2,
      true,
      {{"Head", Engine::TrackProperty::Rotation, Engine::Interpolation::Step, {0, 2}, {{0, 0, 0, 1}, {0, 1, 0, 0}}},
       {"blink",
        Engine::TrackProperty::BlendShapeWeight,
        Engine::Interpolation::Linear,
        {0, 1},
        {{0, 0, 0, 0}, {50, 0, 0, 0}}}}});
  model.Clips = {clip};
  // The state shares the clip that the model lists, so the file must link the two.
  model.Controller =
      std::make_shared<Engine::AnimatorController>(Engine::AnimatorController{"animator", {}, {{"Idle", clip}}});
  const QByteArray file = WriteGltf(model);
  EXPECT_THAT(Testing::GltfFaults(file), IsEmpty());

  // Reaches the clip through the controller's state, so a lost link fails here even if the clip
  // itself was written.
  const auto read = Engine::LoadGltf(file).Controller->States.at(0).Clip;
  EXPECT_EQ(read->Length, 2);
  EXPECT_TRUE(read->IsLooping);
  // Stops the test on a wrong count, since the loop indexes both tracks.
  ASSERT_EQ(read->Tracks.size(), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(read->Tracks[i].Target, clip->Tracks[i].Target);
    EXPECT_EQ(read->Tracks[i].Mode, clip->Tracks[i].Mode);
    EXPECT_EQ(read->Tracks[i].Values, clip->Tracks[i].Values);
  }
}

}  // namespace
}  // namespace Kivos::Pack
