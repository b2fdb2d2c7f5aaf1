/*
 * Checks what a preload downloads, how it reports progress and what a failed item does to the
 * rest. The fixture records each reported fraction in order, and the tests compare that list with
 * the requests that reached the sandbox. Where the first preload is not the subject, it is run
 * beforehand and `progress` is cleared, so that the counts cover the later step alone.
 */
#include "content_test.h"

namespace Kivos::Content {
namespace {

using Testing::Await;
using testing::ElementsAre;

class Preload : public ContentTest {
 protected:
  Preload() {
    // The callback writes to this fixture, so no preload may report once the test object is gone.
    Manager->OnPreloadProgressAction = [this](float part) { progress.push_back(part); };
  }

  std::vector<float> progress;
};

TEST_F(Preload, ReportsEachItemAndDownloadsNothingTheSecondTime) {
  Await(Manager->PreloadCurrentBodyType());  // The body, a skin colour and a face thumbnail.
  EXPECT_THAT(progress, ElementsAre(1 / 3.0F, 2 / 3.0F, 1));

  User->Closet = {"g1"};
  Await(Manager->PreloadCurrentBodyType());
  // The dot ends the name, which keeps "hat-10" to "hat-19" out of the count.
  EXPECT_EQ(Requests("/female/hat-1."), 2);
  EXPECT_EQ(Requests("thumbnails/hat-1.png"), 1);
  // Neither a hat that is not owned nor the other body type may be fetched.
  EXPECT_EQ(Requests("hat-0") + Requests("/male"), 0);

  const std::size_t requests = Requests("ContentFile");
  progress.clear();
  Await(Manager->PreloadCurrentBodyType());
  // The hat adds its container and its thumbnail to the first three items, hence steps of a fifth.
  // Items already downloaded still count.
  EXPECT_THAT(progress, ElementsAre(0.2F, 0.4F, 0.6F, 0.8F, 1));
  EXPECT_EQ(Requests("ContentFile"), requests);
}

TEST_F(Preload, TheNextBatchStartsWhenAllTenOfTheLastHaveEnded) {
  Await(Manager->PreloadCurrentBodyType());
  progress.clear();
  ResourceLocations hats;
  for (int i = 0; i < kHats; ++i)
    hats.push_back(Service->GetResourceLocations<Models::AssetContainer>({QString("hat-%1").arg(i), "male"}).at(0));

  Cloud.Stall("hat-13.glb");
  // The 2 skips the first two hats, which leaves 23. The batches are hats 2 to 11, 12 to 21 and 22
  // to 24, so the stalled 13 sits in the second: ten reports and nine more make 19.
  Manager->PreloadItems(hats, 2);
  ASSERT_TRUE(Testing::WaitUntil([&] { return progress.size() >= 19; }, Testing::Clock::Frozen));
  // A few more frames, so that a third batch started too early would show up in the checks below.
  Testing::StepFrames(5);
  EXPECT_EQ(progress.size(), 19);
  EXPECT_EQ(Requests("hat-22.") + Requests("hat-1."), 0);
  Cloud.Restore();
  EXPECT_TRUE(Testing::WaitUntil([&] { return progress.size() == kHats - 2; }));
}

TEST_F(Preload, FailedDownloadsStillFillTheBarFailOnlyWhatTheAvatarNeedsAndAreFetchedByTheNextTry) {
  // One failing download: what the user owns and wears, the path to break, the key expected in the
  // log, and whether the preload has to throw.
  struct Case {
    const char* Owned;
    const char* Worn;
    const char* Broken;
    const char* Key;  ///< Of the download that fails.
    bool Needed;
  };
  // Each case breaks a file that no earlier one has downloaded.
  for (const auto& [owned, worn, broken, key, needed] : {
           // The body and a worn hat are needed. A hat that is owned but not worn, and a thumbnail
           // even of a worn hat, are not.
           Case{"g1", "", "bodies/female", "female", true},
           Case{"g2", "", "hat-2.glb", "hat-2", false},
           Case{"g0", "hat-0", "thumbnails/hat-0.png", "hat-0-thumbnail", false},
           Case{"g3", "hat-3", "hat-3.glb", "hat-3", true},
       }) {
    SCOPED_TRACE(broken);
    User->Closet = {owned};
    User->Preselected->Clothes = Models::MakeClothes(QString(worn).isEmpty() ? QStringList() : QStringList{worn});
    progress.clear();
    Log.Clear();
    Cloud.Fail(broken);
    QString failure;
    try {
      Await(Manager->PreloadCurrentBodyType());
    } catch (const Error& error) {
      failure = error.Message();
    }
    if (needed) {
      EXPECT_THAT(failure.toStdString(), testing::HasSubstr(key));
    } else {
      EXPECT_EQ(failure, "") << "the editor does without it";
    }
    // The bar reaches the end whether or not the preload threw, because a failed item counts as
    // done.
    EXPECT_EQ(progress.back(), 1);
    EXPECT_EQ(Log.Count(QString("Preload failed: ") + key), 1);

    Cloud.Restore();
    // Both counts are taken after the failed try, so the differences below belong to the second
    // one. Equal differences mean that no other file was requested again.
    const std::size_t requests = Requests("ContentFile");
    const std::size_t retries = Requests(broken);
    Await(Manager->PreloadCurrentBodyType());
    EXPECT_GT(Requests(broken), retries);
    EXPECT_EQ(Requests("ContentFile") - requests, Requests(broken) - retries) << "only what failed is fetched again";
  }
}

TEST_F(Preload, ADownloadThatCannotStartIsCounted) {
  Await(Manager->PreloadCurrentBodyType());
  progress.clear();
  // Eleven empty locations are one more than a batch holds, so the next batch must start even when
  // no item of the first could. The count is read at once, without a frame in between.
  Manager->PreloadItems(ResourceLocations(11));
  EXPECT_EQ(progress.size(), 11);
  EXPECT_EQ(Log.Count("Attempting to preload from invalid Resource Location"), 11);
}

TEST_F(Preload, WithNothingToDownloadItReportsOneAfterAPause) {
  // Loaded beforehand, so that the time measured below is the pause alone.
  Await(Manager->InitializeContentConfiguration());
  User->Preselected->BodyTypeLabel = "robot";
  Forget(Manager->PreloadCurrentBodyType());
  // No report after 250 ms and one after 350 ms, so the pause ends somewhere between the two.
  Testing::Advance(250ms);
  EXPECT_THAT(progress, ElementsAre());
  Testing::Advance(100ms);
  EXPECT_THAT(progress, ElementsAre(1));
}

TEST_F(Preload, TheServerFetchesBothBodyTypesInSilenceAndWithoutThumbnails) {
  Context().Mode = Core::AppMode::Server;
  Await(Manager->PreloadAssetsForServer());
  const auto remaining = [&](const char* label) {
    return Service->GetDownloadSizeFromLocations(Service->GetResourceLocations<Models::AssetContainer>({label}));
  };
  // Polled, because the downloads may still be running when the preload returns. A remaining size
  // of zero for both bodies means that nothing is left to fetch.
  EXPECT_TRUE(Testing::WaitUntil([&] { return remaining("female") + remaining("male") == 0; }));
  EXPECT_EQ(Requests("thumbnails/"), 0);
  EXPECT_THAT(progress, ElementsAre());
}

TEST_F(Preload, TheClosetIsFetchedOnlyWhileItIsEmpty) {
  Await(Manager->GetAvatarClosetAsync());
  // Filled by hand, so the second call finds a closet and must leave the fetch count at one.
  User->Closet = {"g0"};
  Await(Manager->GetAvatarClosetAsync());
  EXPECT_EQ(User->Fetches, 1);
}

// The first size is exactly 1.5 times 1,048,576 bytes and the second exactly 2.5 times; both
// become 2, where rounding halves up would turn the second into 3.
TEST(SizeText, RoundsHalvesToEven) {
  EXPECT_EQ(AssetManager::ConvertBytesToMegabytesString(1'572'864), "2MB");
  EXPECT_EQ(AssetManager::ConvertBytesToMegabytesString(2'621'440), "2MB");
}

}  // namespace
}  // namespace Kivos::Content
