/*
 * Follows the store's catalogue from the backend to products with preview pictures, and the files
 * those previews leave on disk. A fetch brings in the assets, and each visit then builds new
 * products from them, so a test must sell something before it visits. Pictures arrive later than
 * their products, and the tests wait for them. A PreviewCache made in a test works on the same
 * folder as the store under test.
 */
#include "services/store/store_service.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QThreadPool>

#include "platform/files.h"
#include "services/accounts/account_service.h"
#include "support/test_sandbox.h"

namespace Kivos::Services {
namespace {

using namespace Testing;

QByteArray Picture(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::red);
  QBuffer buffer;
  image.save(&buffer, "PNG");
  return buffer.data();
}

class StoreServiceTest : public SandboxTest {
 protected:
  // Store is a member and so is constructed before this body runs: its constructor cannot count on
  // the account service.
  StoreServiceTest() { Context().Install<AccountService>(); }

  /// Puts items of these names on sale, all with the preview "/cap.png".
  void Sell(const QStringList& names) {
    QStringList assets;
    for (const QString& name : names) {
      assets
          << QString(R"({"name": "%1", "displayName": "%1", "iconThumbnailUrl": "%2/cap.png"})").arg(name, Cloud.Url());
    }
    Cloud.SetStore('[' + assets.join(',') + ']');
    Await(Store.FetchData());
  }

  // Needs an earlier Sell with at least one named item, since the first product is taken without a
  // check.
  StoreProductPtr Visit() {
    Store.LoadNewProductsFromPreloadedAssets();
    return Store.StoreProducts().at(0);
  }

  QStringList CachedFiles() const { return QDir(Store.StoreDirectory()).entryList(QDir::Files); }

  StoreService Store;
};

TEST_F(StoreServiceTest, EachVisitGetsNewProductsAndFreesTheOldOnes) {
  Sell({"cap", "", "boots"});
  EXPECT_EQ(Cloud.Requests("GetAssetsByFilter").at(0).Target,
            "/v1/asset?store=master&catalog=store&organization=KivosRuzodud");

  // The shared pointer keeps the old product itself alive past the second visit, which makes it
  // possible to see that its texture was released.
  const StoreProductPtr old = Visit();
  StoreProductList announced;
  Store.NewProductsAvailable.Add(&Store, [&](const StoreProductList& products) { announced = products; });
  EXPECT_NE(Visit(), old);
  EXPECT_EQ(old->previewSpriteTexture, nullptr);
  ASSERT_EQ(announced.size(), 2) << "an asset without a display name is no product";
  EXPECT_EQ(announced[1]->Title, "boots");

  // Asking for the featured collection hands out the current products and does not count as
  // another visit.
  EXPECT_EQ(Await(Store.GetFeaturedCollectionAsync()).size(), 2);
  EXPECT_EQ(Store.StoreProducts(), announced);
}

TEST_F(StoreServiceTest, AFailedFetchKeepsThePreviousCatalogue) {
  Sell({"cap"});
  Cloud.Fail("GetAssetsByFilter");
  // The flag is already up when the call returns, and it has to come down on failure too.
  const Task<> fetch = Store.FetchData();
  EXPECT_TRUE(Store.IsInitializing());
  EXPECT_THROW(Await(fetch), Error);
  EXPECT_FALSE(Store.IsInitializing());
  EXPECT_EQ(Visit()->Title, "cap");
}

TEST_F(StoreServiceTest, APreviewIsDownloadedOnceAndThenReadFromItsFile) {
  const QByteArray bytes = Picture({8, 4});
  Cloud.Answer("cap.png", 200, bytes);
  Sell({"cap"});
  for (int visit = 0; visit < 2; ++visit) {
    const StoreProductPtr product = Visit();
    // A 1 by 1 picture stands in until the real one is loaded.
    EXPECT_EQ(product->previewSpriteTexture->Image().size(), QSize(1, 1));
    ASSERT_TRUE(WaitUntil([&] { return product->IsTextureLoaded(); }));
    EXPECT_EQ(product->previewSpriteTexture->Image().size(), QSize(8, 4));
  }
  EXPECT_EQ(Cloud.Requests("cap.png").size(), 1);
  EXPECT_EQ(Platform::ReadFile(Store.StoreDirectory() + "StoreProduct_cap.png"), bytes);
}

TEST_F(StoreServiceTest, OnlyWhatDecodesStaysInTheCache) {
  const PreviewCache cache;
  // A sign-in page served in place of a picture does not decode, so it yields a null image and no
  // file.
  EXPECT_TRUE(cache.Add("cap", "<html>Please sign in to the Wi-Fi</html>").isNull());
  EXPECT_THAT(CachedFiles(), testing::IsEmpty());

  // Forty bytes hold the PNG signature and header, 33 bytes together, but break off inside the
  // next chunk. Such a file must give way to a fresh download.
  Platform::WriteFile(cache.PathOf("cap"), Picture({8, 4}).left(40));
  Cloud.Answer("cap.png", 200, Picture({8, 4}));
  Sell({"cap"});
  const StoreProductPtr product = Visit();
  ASSERT_TRUE(WaitUntil([&] { return product->IsTextureLoaded(); }));

  cache.Add("cap", Picture({2, 2}));
  EXPECT_EQ(cache.Load("cap").size(), QSize(8, 4)) << "the first file of a name stays";
}

TEST_F(StoreServiceTest, NoAssetNameLeadsOutOfTheFolder) {
  // The explicit length keeps the null character in the last name. "a/b" and "a%2Fb" must not end
  // up in the same file: five names, five files, also after KeepOnly has looked them up again.
  const QStringList names = {"/../../escaped", "..\\..\\escaped", "a/b", "a%2Fb", QString::fromLatin1("nul\0", 4)};
  const PreviewCache cache;
  for (const QString& name : names) cache.Add(name, Picture({2, 2}));
  cache.KeepOnly(names);

  EXPECT_EQ(CachedFiles().size(), names.size());
  for (QDirIterator files(TempPath(""), {"*.png"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
    EXPECT_EQ(files.nextFileInfo().dir().dirName(), "StoreProducts");
  }
}

TEST_F(StoreServiceTest, FetchingDeletesStalePreviewsAndNothingElse) {
  for (const char* file : {"StoreProduct_cap.png", "StoreProduct_gone.png", "a.png", "notes about the store.txt"}) {
    Platform::WriteFile(Store.StoreDirectory() + file, "x");
  }
  Sell({"cap"});
  // Stale files are deleted on a pool thread, so the folder may be listed only after the pool has
  // finished.
  QThreadPool::globalInstance()->waitForDone();
  EXPECT_THAT(CachedFiles(),
              testing::UnorderedElementsAre("StoreProduct_cap.png", "a.png", "notes about the store.txt"));
}

}  // namespace
}  // namespace Kivos::Services
