/*
 * Checks which wearables are mapped for a body type, and how their containers are loaded, shared,
 * freed and tried again. Most tests call `Own` first, which fills the closet and maps one body
 * type; the loads that follow find just what was mapped. Wearables that can't be loaded give null
 * and a log line, whereas bodies and skin colours throw. Counts of requests and a weak pointer
 * show what the manager keeps.
 */
#include "content_test.h"

namespace Kivos::Content {
namespace {

using Testing::Await;
using Containers = ContentTest;

TEST_F(Containers, ThePhoneMapsOnlyTheClosetAndPrunesTheOutfit) {
  User->Preselected->Clothes = Models::MakeClothes({"hat-2", "hat-1", "hat-0"});
  // The outfit loses "hat-1", which is not owned, and keeps its order. The list of valid assets
  // follows the index instead: 0 before 2, although the closet holds them the other way round.
  Own({2, 0});
  EXPECT_EQ(*User->Preselected->Clothes, QStringList({"hat-2", "hat-0"}));
  EXPECT_TRUE(Log.Contains("The asset is not present in the index hat-1"));
  EXPECT_EQ(Log.Warnings(), QStringList{"Duplicate Asset found in AssetIndex from backend: hat-0"});
  // The lists hold the index's own entries.
  EXPECT_EQ(*Manager->GetValidAssetsInSubcategory("hat"),
            std::vector({&Manager->AssetIndex()->Assets[0], &Manager->AssetIndex()->Assets[2]}));
  EXPECT_EQ(Await(Manager->LoadAssetContainer("hat-1", "female")), nullptr);
  EXPECT_TRUE(Log.Contains("Error loading asset: hat-1"));

  const Models::ClothesArray outfit = User->Preselected->Clothes;
  // `Own` adds to the closet and never empties it, so this maps the same two hats again and the
  // outfit has nothing to lose.
  Own({});
  EXPECT_EQ(User->Preselected->Clothes, outfit);

  Manager->LoadResourceLocationsFromIndexServer("female");
  // The server's mapping ignores the closet. The index has 26 entries, but the second "hat-0" is
  // dropped, which leaves 25.
  EXPECT_EQ(Manager->GetValidAssetsInSubcategory("hat")->size(), kHats);
}

TEST_F(Containers, AnIdFromOutsideStaysOnItsLogLine) {
  User->Preselected->Clothes = Models::MakeClothes({"hat-0", "hat-9\r\nforged"});
  Own({0});
  // The line break is written out as visible characters; left raw, it would split the message and
  // make "forged" look like an entry of its own.
  EXPECT_TRUE(Log.Messages().contains("The asset is not present in the index hat-9\\r\\nforged"));
  EXPECT_EQ(Await(Manager->LoadAssetContainer("hat-9\r\nforged", "female")), nullptr);
  EXPECT_TRUE(Log.Errors().contains("Error loading asset: hat-9\\r\\nforged"));
}

TEST_F(Containers, AHitNeedsTheSameBodyType) {
  Own({0}, "female");
  // "g0" is in the closet already, so this call just maps the second body type.
  Own({}, "male");
  const auto female = Await(Manager->LoadAssetContainer("hat-0", "female"));
  const auto male = Await(Manager->LoadAssetContainer("hat-0", "male"));
  EXPECT_EQ(female->Recipe->Name, "f_hat-0_recipe");
  EXPECT_EQ(male->Recipe->Name, "m_hat-0_recipe");
  // Without a body type the id matches both containers, so a caller that needs one of them has to
  // name the body.
  EXPECT_EQ(Manager->LoadedContainersFromAssetIds({"hat-0"}), std::vector({female, male}));
  EXPECT_EQ(Manager->LoadedContainerFromAssetId("hat-0", "male"), male);
}

TEST_F(Containers, OverlappingLoadsShareOneContainerWhichOneUnloadFrees) {
  Own({0});
  std::weak_ptr<Models::AssetContainer> watched;
  {
    // Not awaited, so the next call arrives while this load is still running. Both must end in the
    // same container after a single request for the model.
    const auto first = Manager->LoadAssetContainer("hat-0", "female");
    const auto container = Await(Manager->LoadAssetContainer("hat-0", "female"));
    EXPECT_EQ(Await(first), container);
    EXPECT_EQ(Await(Manager->LoadAssetContainer("hat-0", "female")), container);
    EXPECT_EQ(container->assetId, "hat-0");
    EXPECT_EQ(Manager->LoadedContainersFromAssetIds({"hat-0"}).size(), 1);
    EXPECT_EQ(Requests("hat-0.glb"), 1);
    watched = container;
  }
  Testing::StepFrames();
  // The test's own pointers went with the block, so the manager must be what keeps the container
  // alive.
  ASSERT_FALSE(watched.expired());
  // The pointer from `lock` is a temporary that dies with this statement; a named one would keep
  // the container alive past the check below.
  Manager->UnloadAssetContainer(watched.lock());
  EXPECT_TRUE(watched.expired());
}

TEST_F(Containers, ABadDownloadGivesNullAndLoadsOnALaterTry) {
  Own({0});
  // The last fault answers with status 200 but other bytes, so a good status alone must not make a
  // download count.
  const Testing::Fault kFaults[] = {{Testing::Fault::Kind::CutAnswer},
                                    {Testing::Fault::Kind::Drop},
                                    {.Answer = {404, ""}},
                                    {.Answer = {200, "altered"}}};
  for (const Testing::Fault& fault : kFaults) {
    // Cleared for each fault, or the message of an earlier round would satisfy the check.
    Log.Clear();
    Cloud.Break("hat-0.glb", fault);
    EXPECT_EQ(Await(Manager->LoadAssetContainer("hat-0", "female")), nullptr);
    EXPECT_TRUE(Log.Contains("the download of wearables/female/hat-0.glb failed"));
    Cloud.Restore();
  }
  EXPECT_NE(Await(Manager->LoadAssetContainer("hat-0", "female")), nullptr);
}

TEST_F(Containers, AnUntouchedBodyTypeIsMappedWithoutItsWearables) {
  Own({0}, "female");
  EXPECT_EQ(Await(Manager->LoadBodyTypeContainer("male"))->Race->Name, "male");
  EXPECT_EQ(Await(Manager->LoadSkinColorContainer("tan", "male"))->Recipe->WardrobeSlot, "skinColor");
  // The hat is owned, yet loading the male body mapped no wearables for it, so this gives null.
  EXPECT_EQ(Await(Manager->LoadAssetContainer("hat-0", "male")), nullptr);
  EXPECT_THROW(Await(Manager->LoadSkinColorContainer("absent", "male")), Error);
  EXPECT_THROW(Await(Manager->LoadBodyTypeContainer("robot")), Error);
}

TEST_F(Containers, ALoadWaitsForTheMappingThatAPreloadIsPreparing) {
  Context().Mode = Core::AppMode::Server;
  // Started but not awaited, so both loads below begin while the mapping is still being prepared.
  // "hat-7" is in no closet; the server mode makes it available.
  Forget(Manager->PreloadAssetsForServer());
  const auto body = Manager->LoadBodyTypeContainer("male");
  const auto hat = Manager->LoadAssetContainer("hat-7", "male");
  EXPECT_NE(Await(body), nullptr);
  EXPECT_NE(Await(hat), nullptr);
}

}  // namespace
}  // namespace Kivos::Content
