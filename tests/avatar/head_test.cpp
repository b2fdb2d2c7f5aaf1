/*
 * Checks how a `Head` turns chosen face parts into blend shape weights, on small meshes whose
 * shapes have names but no geometry. A test builds a mesh, which the head reads at once, then
 * makes choices and compares the shapes at full weight. Building again stands for a change of
 * clothes, after which the choices must still hold.
 */
#include "avatar/head.h"

#include "engine/render/skinned_mesh_renderer.h"
#include "support/runtime_test.h"

namespace Kivos::Avatars {
namespace {

using testing::ElementsAre;
using Choice = Models::KivosAvatarBlendShapeDefinition;

class HeadTest : public Testing::RuntimeTest {
 protected:
  /// Gives the renderer a new mesh with these blend shapes, all at weight 0.
  void Rebuild(const QStringList& shapeNames) {
    auto mesh = std::make_shared<Engine::Mesh>();
    for (const QString& name : shapeNames) mesh->BlendShapes.push_back({.Name = name});
    // Taking the old mesh off first keeps its weights from carrying over to the new one.
    Renderer->SetSharedMesh(nullptr);
    Renderer->SetSharedMesh(mesh);
    Face.ReadBlendShapes(Renderer);
  }

  // Lists names in mesh order, not in the order of the choices, and counts a shape only at exactly
  // 100.
  QStringList Shown() const {
    QStringList names;
    for (int i = 0; i < std::ssize(Renderer->SharedMesh()->BlendShapes); ++i) {
      if (Renderer->GetBlendShapeWeight(i) == 100) names.append(Renderer->SharedMesh()->BlendShapes[i].Name);
    }
    return names;
  }

  // Must stay above the two members below, whose initialisers add components to it.
  Engine::GameObject& Object = Engine::GameObject::Create("Avatar");
  Engine::SkinnedMeshRenderer* Renderer = &Object.AddComponent<Engine::SkinnedMeshRenderer>();
  Head& Face = Object.AddComponent<Head>();
};

TEST_F(HeadTest, LashesAndBrowsFollowTheEyesAndEarringsTheEars) {
  Rebuild({"head.eyes_01_round", "head.eyes_02_almond", "eyelashes.eyes_02_almond", "eyebrows.eyes_02_almond",
           "eyebrows.eyes_03_wide", "earring.ears_02_elf", "eyelashes.nose_01_button", "pants_geo_over"});

  Face.OnFaceElementChange("eyes", "round", Renderer);
  // Choosing brows sets the eyes as well: `round` gives way to `almond` for all three shapes, and
  // each is reported as a choice of eyes.
  Face.OnFaceElementChange("eyebrows", "almond", Renderer);
  EXPECT_THAT(Shown(), ElementsAre("head.eyes_02_almond", "eyelashes.eyes_02_almond", "eyebrows.eyes_02_almond"));
  EXPECT_EQ(Face.GetAvatarBlendShapes(), std::vector(3, Choice{"eyes", "almond", true}));

  Face.OnFaceElementChange("eyes", "wide", Renderer);
  Face.OnFaceElementChange("ears", "elf", Renderer);
  Face.OnFaceElementChange("nose", "button", Renderer);
  EXPECT_THAT(Shown(), ElementsAre("earring.ears_02_elf")) << "brows need the eyes' shape, earrings not the ears'";
  // `wide` has no eye shape in this mesh but is still remembered, and lashes are answered for by
  // the eyes.
  EXPECT_TRUE(Face.IsHeadUsingFaceElementAsset({.AssetName = "wide", .Subcategory = "eyelashes"}));
  EXPECT_EQ(Face.GetCurrentFaceElement("tail"), "invalid");
}

TEST_F(HeadTest, TheChosenFaceSurvivesAMeshWithOtherIndices) {
  // Two noses are called `long`. The first in the mesh, `head.nose_02_long`, is the one shown.
  Rebuild({"head.nose_01_button", "head.nose_02_long", "head.nose_03_long", "head.ears_02_elf"});
  Face.OnFaceElementChange("nose", "long", Renderer);
  Face.OnFaceElementChange("ears", "elf", Renderer);
  EXPECT_THAT(Shown(), ElementsAre("head.nose_02_long", "head.ears_02_elf"));

  // The nose moves from index 1 to 4 and the ears from 3 to 2, so choices kept as indices would
  // show the wrong shapes. The earring is new and follows the ears.
  Rebuild({"pants_geo_over", "earring.ears_02_elf", "head.ears_02_elf", "head.nose_01_button", "head.nose_02_long"});
  EXPECT_THAT(Shown(), ElementsAre("earring.ears_02_elf", "head.ears_02_elf", "head.nose_02_long"));
}

TEST_F(HeadTest, AClearedPartStaysOffUntilItIsChosenAgain) {
  const QStringList shapes{"head.nose_02_long"};
  Rebuild(shapes);
  Face.OnFaceElementChange("nose", "long", Renderer);

  Face.ClearCurrentFaceElement("nose", Renderer);
  EXPECT_THAT(Shown(), ElementsAre());
  // The rebuild must not bring back the nose from an earlier choice.
  Rebuild(shapes);
  EXPECT_THAT(Shown(), ElementsAre());
  EXPECT_THAT(Face.GetAvatarBlendShapes(), ElementsAre());

  Face.OnFaceElementChange("nose", "long", Renderer);
  EXPECT_EQ(Shown(), shapes);
}

}  // namespace
}  // namespace Kivos::Avatars
