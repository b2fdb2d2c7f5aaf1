/*
 * Decodes a wearable's container from a manifest, a model and a picture built in memory, and
 * checks the recipe, overlays, hide masks and materials that come out. `DecodePants` holds the
 * valid part of the manifest, and each test adds the members it is about. The same helper
 * therefore serves the good manifest and the ones that must throw.
 */
#include "models/asset_container.h"
#include "pack/output/gltf_writer.h"
#include "pack/output/png.h"
#include "support/runtime_test.h"
#include "support/small_models.h"

namespace Kivos::Models {
namespace {

using Pack::Surface;
using Testing::Triangle;

/// Pants whose manifest has these further members.
AssetContainerPtr DecodePants(const QByteArray& members) {
  // Texture coordinates of 4 lie outside the range from 0 to 1, which makes this piece repeat its
  // picture.
  Pack::Part tiled = Triangle("tiled", Surface::Fabric, Qt::blue);
  tiled.Mesh.Uvs[0] = {4, 4};
  const Pack::Part cloth = Triangle("cloth", Surface::Fabric, Qt::red);
  // The order gives the slot numbers used below: cloth 0, cuff 1, plain 2, tiled 3.
  const auto model =
      Pack::SkinnedModel({cloth, Triangle("cuff", Surface::Fabric, Qt::green), Triangle("plain"), tiled});
  // `members` must hold at least one member, because the fixed text before it ends in a comma. It
  // may repeat a fixed key, as the refused cases do with `Slot` and `Model`.
  return Engine::ContentType<AssetContainer>::Decode({
      .Bytes =
          R"({"Id":"pants-1_skin0000","BodyType":"male","Subcategory":"pants","Slot":"legs","Model":"pants.glb",)" +
          members + '}',
      .Dependencies = {{"pants.glb", Pack::WriteGltf(model)}, {"patch.png", Pack::EncodePng(cloth.Texture)}},
  });
}

TEST(WearableFormat, BecomesARecipeWithSlotsOverlaysAndHideMasks) {
  const auto pants = DecodePants(R"("Closed":true,"Layer":2,"ShoeFit":"blend","Hides":{"body":[1,2,4,1]},
                                    "Overlays":[{"Mesh":"cloth","Image":"patch.png","Rect":[1,1,2,3]}])");
  EXPECT_EQ(pants->Recipe->Name, "m_pants-1_skin0000_recipe");
  EXPECT_EQ(pants->Slot(), "legs");
  EXPECT_EQ(pants->CollisionData.Type, CollisionType::closed);
  EXPECT_EQ(pants->CollisionData.Mode, CollisionMode::blend);
  EXPECT_EQ(pants->Recipe->HideMasks.at(0).SlotName, "male/body");
  // `Hides` holds pairs of first triangle and count: 1,2 hides triangles 1 and 2, and 4,1 hides
  // triangle 4. The mask ends at the last hidden triangle, so it has five entries.
  EXPECT_EQ(pants->Recipe->HideMasks.at(0).Triangles, std::vector({false, true, true, false, true}));

  ASSERT_EQ(pants->Overlays.size(), 3);
  // The patch is the last overlay and is listed after the cloth's own.
  EXPECT_EQ(pants->Recipe->Slots.at(0).OverlayNames, QStringList({pants->Overlays[0]->Name, pants->Overlays[2]->Name}));
  EXPECT_EQ(pants->Overlays[2]->Rect, QRect(1, 1, 2, 3));

  // The two that the atlas holds are drawn together; a plain and a tiling piece each need a material of their own.
  const auto material = [&](int slot) { return pants->Slots.at(slot)->Material; };
  EXPECT_TRUE(material(0).Atlas);
  EXPECT_FALSE(material(3).Atlas);
  EXPECT_EQ(material(0).Name, material(1).Name);
  EXPECT_EQ(QSet<QString>({material(0).Name, material(2).Name, material(3).Name}).size(), 3);
}

TEST(WearableFormat, NonsenseIsRefused) {
  // Among the hide lists are half a pair, a negative start, ranges out of order, and a start and
  // count whose sum of 4,000,000,000 does not fit a signed 32-bit integer. The overlay cases name
  // a mesh without fabric, a file that is no picture, and a rectangle of two numbers.
  for (const char* members :
       {R"("Slot":"")", R"("ShoeFit":"tight")", R"("Model":"unlisted.glb")", R"("Model":"patch.png")",
        R"("Hides":{"body":[1]})", R"("Hides":{"body":[-1,5]})", R"("Hides":{"body":[5,2,1,1]})",
        R"("Hides":{"body":[2000000000,2000000000]})", R"("Overlays":[{"Mesh":"plain","Image":"patch.png"}])",
        R"("Overlays":[{"Mesh":"cloth","Image":"pants.glb"}])",
        R"("Overlays":[{"Mesh":"cloth","Image":"patch.png","Rect":[1,2]}])"}) {
    EXPECT_THROW(DecodePants(members), Error) << members;
  }
}

}  // namespace
}  // namespace Kivos::Models
