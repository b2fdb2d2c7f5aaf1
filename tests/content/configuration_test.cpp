/*
 * Checks where the content catalogue is looked for, and what is loaded again after a failure. The
 * location test drives a `CatalogSyncService` of its own through its settings. The others break
 * one download of the sandbox, see the call fail, restore the cloud and count requests to tell
 * what a second call fetches.
 */
#include "content/catalog_sync_service.h"
#include "content_test.h"
#include "platform/settings.h"

namespace Kivos::Content {
namespace {

using Testing::Await;
using testing::HasSubstr;
using testing::ThrowsMessage;
using CatalogLocation = Testing::RuntimeTest;
using Configuration = ContentTest;

TEST_F(CatalogLocation, FollowsEnvironmentAndDeliveryMethod) {
  Platform::Settings::Set("ContentBucketHost", "bucket.test");
  Platform::Settings::Set("ContentDistributions", QVariantMap{{"production_v1", "https://cdn.test"}});
  CatalogSyncService service;
  EXPECT_EQ(service.GetCatalogUrl(), "https://cdn.test/StandaloneLinux64/catalog-cloudfront.json");
  // No distribution is set for "qa", so there is no address to build and the call throws.
  service.SetContentEnvironment("qa");
  EXPECT_THROW(service.GetCatalogUrl(), Error);

  // The environment is still "qa" here, hence that folder in the S3 address. A file address is
  // given back unchanged, and the last row yields no address instead of an exception.
  const std::pair<const char*, std::optional<QString>> kMethods[] = {
      {"S3", "https://bucket.test/KivosContent/qa/StandaloneLinux64/catalog.json"},
      {"file:///pack/catalog.json", "file:///pack/catalog.json"},
      {"", std::nullopt}};
  for (const auto& [method, url] : kMethods) {
    service.SetContentDeliveryMethod(method);
    EXPECT_EQ(service.GetCatalogUrl(), url);
  }
}

TEST_F(Configuration, ALaterCallLoadsOnlyWhatFailed) {
  Cloud.Answer("ContentIndex", 403, "");
  EXPECT_THAT([&] { Await(Manager->InitializeContentConfiguration()); },
              ThrowsMessage<Error>(HasSubstr("System Error getting content from backend: HTTP/1.1 403")));
  EXPECT_FALSE(Manager->ContentConfigInitialized());
  EXPECT_EQ(Manager->SkinColorIndex()->SkinColors.at(0).Name, "tan");
  // Counted after the failed call, so that the comparison below shows that the files it did load
  // are not fetched again.
  const std::size_t files = Requests("ContentFile");

  Cloud.Restore();
  Await(Manager->InitializeContentConfiguration());
  Await(Manager->InitializeContentConfiguration());
  EXPECT_TRUE(Manager->ContentConfigInitialized());
  // One refused request and one good one; the third call adds none.
  EXPECT_EQ(Requests("ContentIndex"), 2);
  EXPECT_EQ(Requests("ContentFile"), files);
  EXPECT_EQ(User->IndexLoads, 1);
}

TEST_F(Configuration, EachCatalogueAddressIsLoadedOnceInAProcess) {
  Cloud.Break("catalog-cloudfront.json", {Testing::Fault::Kind::CutAnswer});
  EXPECT_THAT([&] { Await(Service->LoadRemoteCatalog()); },
              ThrowsMessage<Error>(HasSubstr("Could not load the content catalogue")));
  EXPECT_FALSE(Service->RemoteCatalogLoaded());
  // Without a catalogue an index throws and names its key, while a thumbnail gives null.
  EXPECT_THAT([&] { Await(Service->LoadSkinColorIndex()); }, ThrowsMessage<Error>(HasSubstr("SkinColors")));
  EXPECT_EQ(Await(Service->GetThumbnailForAsset({})), nullptr);

  Cloud.Restore();
  Await(Service->LoadRemoteCatalog());
  const std::size_t requests = Requests("ContentFile");
  // A new service finds the catalogue already loaded, since what is loaded is remembered beyond
  // the single `AssetService`.
  AssetService another;
  Await(another.LoadRemoteCatalog());
  EXPECT_EQ(Requests("ContentFile"), requests);

  Context().CatalogSyncService().SetContentDeliveryMethod("S3");
  Await(another.LoadRemoteCatalog());
  // The other delivery method means another address, which is loaded anew. The slash keeps
  // "catalog-cloudfront.json" out of this count.
  EXPECT_EQ(Requests("/catalog.json"), 1);
}

}  // namespace
}  // namespace Kivos::Content
