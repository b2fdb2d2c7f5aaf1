/*
 * Follows a character from its parts to one mesh: pieces are found in a PieceIndex, recipes are
 * merged into slots with overlays and hide masks, overlays are packed into an atlas, slots are
 * grouped into materials, and meshes are combined. Each test builds its input in memory and checks
 * one of these stages. The helpers Overlay and Slot make the smallest assets the stages accept,
 * and Sample reads an atlas back through a slot's UV.
 */
#include "engine/character/generated_materials.h"
#include "engine/character/mesh_combine.h"
#include "support/runtime_test.h"

namespace Kivos::Engine {
namespace {

using testing::ElementsAre;
using CompositionTest = Testing::RuntimeTest;

std::shared_ptr<OverlayDataAsset> Overlay(const QString& name, QColor color, int size = 16, QRect rect = {}) {
  QImage image(size, size, QImage::Format_RGBA8888);
  image.fill(color);
  return std::make_shared<OverlayDataAsset>(name, image, rect);
}

std::shared_ptr<SlotDataAsset> Slot(const QString& name, const QString& material = "Cloth", bool atlas = true) {
  auto slot = std::make_shared<SlotDataAsset>();
  slot->Name = name;
  slot->Material = {material, nullptr, atlas};
  return slot;
}

/// The colour that a slot's own UV shows, once it has been moved into its tile.
QColor Sample(const TextureAtlas& atlas, std::size_t tile, double u, double v, int resolution) {
  const QRectF& region = atlas.Regions[tile];
  const QImage& image = atlas.Texture->Image();
  // Regions are measured against the resolution that was asked for, while the image may have
  // another size. Dividing by the resolution gives a fraction of the atlas, which is then scaled
  // to the image's real pixels.
  return image.pixelColor(static_cast<int>((region.x() + (u * region.width())) / resolution * image.width()),
                          static_cast<int>((region.y() + (v * region.height())) / resolution * image.height()));
}

TEST_F(CompositionTest, TheIndexCountsRegistrationsAndKeepsNothingLoaded) {
  PieceIndex index;
  const auto first = Slot("cloth");
  auto reloaded = Slot("cloth");
  // Registering the same piece twice counts twice, so it takes two releases below before it is
  // gone.
  index.Register(first);
  index.Register(first);
  index.Register(reloaded);
  EXPECT_EQ(index.Find<SlotDataAsset>("cloth"), reloaded);

  // This drops the last owner of the newer piece. Had the index kept it alive, Find would still
  // return it instead of falling back to the older one.
  reloaded.reset();
  index.Release(first);
  EXPECT_EQ(index.Find<SlotDataAsset>("cloth"), first);
  index.Release(first);
  // The piece itself is still alive in this test, so the null result comes from the count reaching
  // zero.
  EXPECT_EQ(index.Find<SlotDataAsset>("cloth"), nullptr);
}

TEST_F(CompositionTest, MergingAddsOverlaysHidesSlotsAndUnitesMasks) {
  PieceIndex index;
  const std::array pieces{Slot("body"), Slot("brows"), Slot("shirt")};
  const std::array overlays{Overlay("skin", Qt::white), Overlay("tattoo", Qt::black)};
  for (const auto& piece : pieces) index.Register(piece);
  for (const auto& overlay : overlays) index.Register(overlay);
  const Recipe base{.Name = "base", .Slots = {{"body", {"skin"}}, {"brows", {}}}};
  // No piece called "gone" is registered. The merge leaves that slot out and logs it, and the
  // other slots go through.
  const Recipe shirt{.Name = "shirt", .Slots = {{"shirt", {}}, {"gone", {}}}, .HideMasks = {{"body", {true, false}}}};
  const Recipe ink{.Slots = {{"body", {"tattoo"}}}, .HideMasks = {{"body", {false, false, true}}}, .Hides = {"brows"}};

  auto merged = CharacterRecipe::Merge(
      {std::make_shared<Recipe>(base), std::make_shared<Recipe>(shirt), std::make_shared<Recipe>(ink)}, index);
  merged.UpdateMeshHideMasks();

  ASSERT_EQ(merged.Slots.size(), 2);
  EXPECT_THAT(merged.Slots[0].Overlays, ElementsAre(overlays[0], overlays[1]));
  // The masks {true, false} and {false, false, true} differ in length; their union is as long as
  // the longer one, and a triangle is hidden if either mask hides it.
  EXPECT_THAT(merged.Slots[0].HideMask, ElementsAre(true, false, true));
  EXPECT_EQ(merged.Slots[1].SlotName(), "shirt");
  EXPECT_TRUE(Log.Contains("names the slot gone"));
}

TEST_F(CompositionTest, AnAtlasShowsEachTileInItsRegionAndShrinksToFit) {
  auto tinted = Overlay("tinted", Qt::white, 64);
  tinted->Tint = {0, 1, 0, 1};
  // The 4-pixel patch is stretched over the top right quarter of the red tile, the white overlay
  // turns green through its tint, and the last tile has no overlays at all and is expected to be
  // white.
  const std::vector<OverlayList> tiles = {
      {Overlay("red", Qt::red, 64), Overlay("patch", Qt::blue, 4, {32, 0, 32, 32})}, {tinted}, {}};

  // Two 64-pixel tiles need 128 pixels along one side. That fits into 256 at full scale, but not
  // into 100, where halving the tiles to 32 makes room.
  for (const auto& [resolution, scale] : {std::pair(256, 1.0F), std::pair(100, 0.5F)}) {
    const TextureAtlas atlas = TextureAtlas::Build(tiles, resolution);
    EXPECT_EQ(atlas.ResolutionScale.x, scale);
    EXPECT_LE(std::max(atlas.CropResolution.x, atlas.CropResolution.y), resolution);
    EXPECT_EQ(Sample(atlas, 0, 0.25, 0.75, resolution), Qt::red);
    EXPECT_EQ(Sample(atlas, 0, 0.75, 0.25, resolution), Qt::blue);
    EXPECT_EQ(Sample(atlas, 1, 0.5, 0.5, resolution), Qt::green);
    // The point lies 5% outside the tile, about 3 pixels at full scale. Without a gutter,
    // filtering at the edge would pick up the neighbouring tile.
    EXPECT_EQ(Sample(atlas, 1, -0.05, 1.05, resolution), Qt::green) << "the gutter repeats the edge";
    EXPECT_EQ(Sample(atlas, 2, 0.5, 0.5, resolution), Qt::white);
  }
}

TEST_F(CompositionTest, SlotsShareAMaterialByNameAndAnUnchangedAtlasIsKept) {
  CharacterRecipe recipe;
  recipe.Slots = {{Slot("shirt"), {Overlay("a", Qt::red)}},
                  {Slot("eyes", "Eye", false), {}},
                  {Slot("pants"), {Overlay("b", Qt::blue)}}};
  GeneratedMaterials generated;
  // Generates again on each call, so comparing two results tells whether the atlas was kept or
  // rebuilt.
  const auto atlas = [&] {
    generated.Generate(recipe, 256);
    return generated.Materials()[0].Material->MainTexture();
  };

  const auto first = atlas();
  ASSERT_EQ(generated.Materials().size(), 2);
  EXPECT_EQ(generated.Materials()[0].Fragments.size(), 2);
  // Shirt and pants change places, but the overlays are the same ones, so the atlas must not be
  // rebuilt for a mere change of order.
  std::swap(recipe.Slots[0], recipe.Slots[2]);
  EXPECT_EQ(atlas(), first);
  recipe.Slots[0].Overlays = {Overlay("c", Qt::green)};
  EXPECT_NE(atlas(), first);
}

TEST_F(CompositionTest, CombiningKeepsSkinsAndBlendShapesAndDropsMaskedTriangles) {
  const auto quad = [](std::vector<QString> bones) {
    Mesh mesh;
    mesh.Vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    mesh.SubMeshes = {{{0, 1, 2, 0, 2, 3}}};
    mesh.BoneIndices.assign(4, glm::u16vec4(0));
    mesh.BoneWeights.assign(4, {1, 0, 0, 0});
    mesh.BindPoses.assign(bones.size(), glm::mat4(1));
    mesh.BoneNames = std::move(bones);
    mesh.BlendShapes = {{"head.jaw_02_square", {1}, {{0, 1, 0}}, {}}};
    return mesh;
  };
  const Mesh head = quad({"Hips", "Head"});
  const Mesh beard = quad({"Head"});
  // The mask has one bit for two triangles: the first is hidden, and the second, past the mask's
  // end, is kept.
  const std::vector<bool> mask{true};
  const std::array instances{CombineInstance{&head, {0}, &mask}, CombineInstance{&beard, {1}}};

  const Mesh mesh = CombineMeshes(instances);

  EXPECT_NO_THROW(mesh.Validate());
  EXPECT_THAT(mesh.SubMeshes[0].Triangles, ElementsAre(0, 2, 3));
  // The beard's vertices follow the head's four, so 0, 1, 2 become 4, 5, 6. The head's vertices
  // stay in place even where a masked triangle used them.
  EXPECT_THAT(mesh.SubMeshes[1].Triangles, ElementsAre(4, 5, 6, 4, 6, 7));
  EXPECT_THAT(mesh.BoneNames, ElementsAre("Hips", "Head"));
  // Bones are joined by name: "Head" is bone 0 of the beard but bone 1 of the combined mesh, so
  // the beard's indices must be rewritten.
  EXPECT_EQ(mesh.BoneIndices[4].x, 1);
  ASSERT_EQ(mesh.BlendShapes.size(), 1);
  // The two shapes share a name and become one, in which the beard's vertex 1 is now 1 + 4 = 5.
  EXPECT_THAT(mesh.BlendShapes[0].Indices, ElementsAre(1, 5));
}

}  // namespace
}  // namespace Kivos::Engine
