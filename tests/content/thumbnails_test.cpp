/*
 * Checks that the thumbnails of a subcategory match its list of assets place by place, with a
 * "missing" sprite wherever no picture can be shown. The tests change the closet, buy hats or
 * break a file, then ask again and compare the sprites' names in order. Since an editor would pick
 * by position, a gap must be filled and never left out.
 */
#include "content_test.h"

namespace Kivos::Content {
namespace {

using Testing::Await;
using Thumbnails = ContentTest;

QStringList NamesOf(const std::vector<Engine::SpritePtr>& sprites) {
  QStringList names;
  for (const Engine::SpritePtr& sprite : sprites) names.push_back(sprite->Name);
  return names;
}

TEST_F(Thumbnails, PurchasesKeepListAndThumbnailsAlignedWhateverTheSpritesAreCalled) {
  // "hat-5" has no thumbnail in the pack, so "missing" takes its place.
  Own({1, 5});
  EXPECT_EQ(NamesOf(Await(Manager->GetThumbnailsForSubcategory({"hat"}))), QStringList({"hat-1-thumbnail", "missing"}));
  // Purchases join the end of the list in the order they are made, and the repeated "g2" adds
  // nothing. The list becomes hats 1, 5, 6 and 2.
  for (const char* guid : {"g6", "g2", "g2"}) Await(Manager->DownloadAssetAndThumbnail(guid, "female"));

  EXPECT_EQ(NamesOf(Await(Manager->GetThumbnailsForSubcategory({"hat"}))),
            QStringList({"hat-1-thumbnail", "missing", "missing", "hat-2-thumbnail"}));
  EXPECT_EQ(Manager->GetAssetAtSubcategoryIndex("hat", 3).AssetName, "hat-2");
  // Position 4 is just past the end and gives a marked entry instead of an exception.
  EXPECT_EQ(Manager->GetAssetAtSubcategoryIndex("hat", 4), (Models::IndexAsset{"invalid", "invalid", "hat"}));
  EXPECT_NE(Await(Manager->LoadAssetContainer("hat-6", "female")), nullptr);
  EXPECT_THROW(Await(Manager->DownloadAssetAndThumbnail("unknown", "female")), Error);
}

TEST_F(Thumbnails, APurchaseDuringTheFirstRequestIsPartOfItsAnswer) {
  Own({1});
  // Holds the first request open, so that the purchase ends before the answer is put together. An
  // answer fixed at the time of the request would lack "hat-2".
  Cloud.Stall("hat-1.png");
  const auto thumbnails = Manager->GetThumbnailsForSubcategory({"hat"});
  Await(Manager->DownloadAssetAndThumbnail("g2", "female"), Testing::Clock::Frozen);
  Cloud.Restore();
  EXPECT_EQ(NamesOf(Await(thumbnails)), QStringList({"hat-1-thumbnail", "hat-2-thumbnail"}));
}

TEST_F(Thumbnails, AnEmptySubcategoryShowsThePlaceholderAlone) {
  Own({1});
  // The list itself is null here, while the thumbnails still hold one sprite.
  EXPECT_EQ(Manager->GetValidAssetsInSubcategory("bag"), nullptr);
  EXPECT_EQ(NamesOf(Await(Manager->GetThumbnailsForSubcategory({"bag"}))), QStringList{"missing"});
  EXPECT_TRUE(Log.Contains("Thumbnails requested for empty subcategory: bag"));
}

TEST_F(Thumbnails, OnlyFaceElementsWithAMappedThumbnailAreOffered) {
  Own({});
  const auto female = Await(Manager->GetFaceShapesThumbnails({"Nose"}, "female"));
  // The index also names "roman", which is left out because it has no picture for either body.
  // "button" is offered for the male body too, as "missing", since just the female one is
  // pictured. "Nose" finds the pack's "nose", whatever the case of its first letter.
  ASSERT_EQ(female.keys(), QStringList{"button"});
  EXPECT_EQ(female["button"]->Name, "nose-button-f");
  EXPECT_EQ(Await(Manager->GetFaceShapesThumbnails({"Nose"}, "male"))["button"]->Name, "missing");
}

TEST_F(Thumbnails, AWearableThatFailedShowsTheMissingThumbnailUntilItLoads) {
  User->Closet = {"g1", "g2"};
  // Breaks the model alone. The picture is intact, yet it is held back until the wearable itself
  // can be loaded.
  Cloud.Fail("hat-1.glb");
  Await(Manager->PreloadCurrentBodyType());
  EXPECT_EQ(NamesOf(Await(Manager->GetThumbnailsForSubcategory({"hat"}))), QStringList({"missing", "hat-2-thumbnail"}));

  EXPECT_EQ(Await(Manager->LoadAssetContainer("hat-1", "female")), nullptr);
  Cloud.Restore();
  // This load is enough to bring the picture back; no second preload is needed.
  EXPECT_NE(Await(Manager->LoadAssetContainer("hat-1", "female")), nullptr);
  EXPECT_EQ(NamesOf(Await(Manager->GetThumbnailsForSubcategory({"hat"}))),
            QStringList({"hat-1-thumbnail", "hat-2-thumbnail"}));
}

TEST_F(Thumbnails, AThumbnailThatCannotBeLoadedIsShownAsMissing) {
  Own({1, 2});
  Cloud.Fail("hat-1.png");
  EXPECT_EQ(NamesOf(Await(Manager->GetThumbnailsForSubcategory({"hat"}))), QStringList({"missing", "hat-2-thumbnail"}));
  Cloud.Restore();
  // The failure is not remembered: the same request, made again, fetches the picture.
  EXPECT_EQ(NamesOf(Await(Manager->GetThumbnailsForSubcategory({"hat"}))),
            QStringList({"hat-1-thumbnail", "hat-2-thumbnail"}));
}

}  // namespace
}  // namespace Kivos::Content
