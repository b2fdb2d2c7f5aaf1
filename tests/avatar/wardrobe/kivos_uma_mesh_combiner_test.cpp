/*
 * Builds small characters from single-triangle slots and checks the meshes, materials and
 * renderers that come out. The fixture registers slots and overlays by name, recipes refer to them
 * by those names, and a build joins the worn slots with the race's body. BuildCharacter only
 * requests a build, so frames must be stepped before results are read.
 */
#include "avatar/wardrobe/kivos_uma_mesh_combiner.h"

#include "engine/character/character.h"
#include "engine/character/cloth.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "support/runtime_test.h"

namespace Kivos::Avatars {
namespace {

using namespace Engine;

/// A character of single triangles, with no app context and so no deformation.
class CombinerTest : public Testing::RuntimeTest {
 protected:
  CombinerTest() {
    Object.AddComponent<KivosUmaMeshCombiner>();
    // The body is kept out of the atlas, so it has a material of its own, and its vertices come
    // first in the combined mesh.
    AddSlot("body").Material.Atlas = false;
    Figure.ChangeRace(std::make_shared<RaceData>("race", std::make_shared<TPose>(TPose{{{"Hips", -1, {0, 1, 0}}}}),
                                                 std::make_shared<Recipe>(Recipe{.Slots = {{"body", {}}}})));
  }

  SlotDataAsset& AddSlot(const QString& name) {
    const auto slot = Slots.emplace_back(std::make_shared<SlotDataAsset>());
    slot->Name = name;
    slot->Material = {"Cloth", nullptr, true};
    slot->MeshData.Vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    slot->MeshData.Uvs.assign(3, {0.1F, 0.1F});
    slot->MeshData.SubMeshes = {{{0, 1, 2}}};
    PieceIndex::Global().Register(slot);
    // The reference stays valid as Slots grows, because the vector moves pointers and not assets.
    // Tests use it to change a slot after it is registered.
    return *slot;
  }

  void AddOverlay(const QString& name, QColor color, QRect rect = {}) {
    QImage image(32, 32, QImage::Format_RGBA8888);
    image.fill(color);
    PieceIndex::Global().Register(Overlays.emplace_back(std::make_shared<OverlayDataAsset>(name, image, rect)));
  }

  void Wear(const RecipeSlot& slot) {
    // The slot's name also serves as the place where the recipe is worn, so pieces with different
    // names do not replace each other.
    Figure.SetSlot(std::make_shared<Recipe>(slot.SlotName, slot.SlotName, std::vector{slot}));
  }

  void Build() {
    Figure.BuildCharacter();
    Testing::StepFrames();
  }

  // Must be declared before Figure, whose initializer adds a component to it.
  GameObject& Object = GameObject::Create("Figure");
  Character& Figure = Object.AddComponent<Character>();
  std::vector<std::shared_ptr<SlotDataAsset>> Slots;
  std::vector<std::shared_ptr<OverlayDataAsset>> Overlays;
};

TEST_F(CombinerTest, RequestsShareOneBuildOnALaterFrameEvenWhileHidden) {
  int builds = 0;
  Figure.CharacterUpdated.Add(&Figure, [&] { ++builds; });
  Object.SetActive(false);
  Figure.BuildCharacter();
  Figure.BuildCharacter();
  EXPECT_EQ(builds, 0);
  Testing::StepFrames(3);
  EXPECT_EQ(builds, 1);
  EXPECT_LT(glm::distance(Figure.Data().Skeleton->Bone("Hips")->Position(), {0, 1, 0}), 1e-5)
      << "bones are in model space";
}

TEST_F(CombinerTest, EachSlotShowsItsOwnPartOfTheAtlas) {
  AddOverlay("red", Qt::red);
  AddOverlay("blue", Qt::blue);
  AddOverlay("badge art", Qt::green, {16, 16, 16, 16});
  for (const char* name : {"shirt", "pants", "badge"}) AddSlot(name);
  // All slots have their UVs at 0.1, which is pixel 3 of a 32-pixel overlay. For the pants that is
  // blue, well outside the badge art, which starts at 16. The flag on the badge slot makes the
  // same UV fall within the art, so it shows green.
  Wear({"shirt", {"red"}});
  Wear({"pants", {"blue", "badge art"}});
  Wear({"badge", {"blue", "badge art"}, true});
  Build();

  const SkinnedMeshRenderer& renderer = *Figure.Data().Renderers.at(0);
  ASSERT_EQ(renderer.SharedMaterials().size(), 2);
  const QImage& atlas = renderer.SharedMaterials()[1]->MainTexture()->Image();
  const auto colorAt = [&](int vertex) {
    const glm::vec2 pixel = renderer.SharedMesh()->Uvs[vertex] * glm::vec2(atlas.width(), atlas.height());
    return atlas.pixelColor(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
  };
  EXPECT_EQ(renderer.SharedMesh()->Uvs[0], glm::vec2(0.1F)) << "the body is not in an atlas";
  // Each slot adds three vertices, so 3, 6 and 9 are the first ones of shirt, pants and badge.
  EXPECT_EQ(colorAt(3), Qt::red);
  EXPECT_EQ(colorAt(6), Qt::blue);
  EXPECT_EQ(colorAt(9), Qt::green);
}

TEST_F(CombinerTest, RenderersFollowTheRendererAssets) {
  const ClothProperties silk{0.2F, 0.1F};
  SlotDataAsset& cape = AddSlot("cape");
  cape.Renderer = std::make_shared<RendererAsset>("cloth", false, silk);
  cape.DnaUpdater =
      std::make_shared<DnaConverter>([](Skeleton& skeleton) { skeleton.Bone("Hips")->SetLocalScale(glm::vec3(2)); });
  Wear({"cape", {}});
  Build();
  ASSERT_EQ(Figure.Data().Renderers.size(), 2);
  EXPECT_EQ(Figure.Data().Skeleton->Bone("Hips")->LocalScale().x, 2);

  const QPointer first = Figure.Data().Renderers[0];
  const QPointer second = Figure.Data().Renderers[1];
  // Added after the first build, so the silk values can only come from the second one, which must
  // therefore keep the renderer's object.
  const Cloth& cloth = second->Object().AddComponent<Cloth>();
  Build();
  EXPECT_EQ(cloth.Properties, silk);

  Figure.ClearSlots();
  Build();
  // The same first renderer has to survive, while the cape's is destroyed along with its object.
  EXPECT_THAT(Figure.Data().Renderers, testing::ElementsAre(first.data()));
  EXPECT_TRUE(second.isNull());
}

TEST_F(CombinerTest, AFailedBuildIsReportedAndTheNextOneWorks) {
  int builds = 0;
  Figure.CharacterUpdated.Add(&Figure, [&] { ++builds; });
  // The slot has a single submesh, so index 3 does not exist and the build fails. Listeners are
  // still told once, and the next good build clears the error.
  AddSlot("broken").SubMeshIndex = 3;
  Wear({"broken", {}});
  Build();
  EXPECT_EQ(builds, 1);
  EXPECT_TRUE(Figure.BuildError());

  Figure.ClearSlots();
  Build();
  EXPECT_FALSE(Figure.BuildError());
}

}  // namespace
}  // namespace Kivos::Avatars
