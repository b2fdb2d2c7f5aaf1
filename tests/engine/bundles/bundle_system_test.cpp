/*
 * Publishes a small catalogue and its files into a temporary folder that stands in for the host,
 * then loads content from it through a BundleSystem with a disk cache. The catalogue records the
 * size and hash of each file, so a test can damage, remove or mend files on the host or in the
 * cache and see what the system notices. Restart builds a new system over the same cache folder,
 * as a new run of the program would. Further tests cover built-in content, the shared instance and
 * delivery over HTTPS.
 */
#include "engine/bundles/bundle_system.h"

#include <QDir>

#include "engine/bundles/basic_content.h"
#include "engine/runtime/shutdown.h"
#include "platform/files.h"
#include "support/https_folder.h"
#include "support/runtime_test.h"

namespace Kivos::Engine {
namespace {

/// Content that ships inside a program, as screen templates do.
struct Shipped {
  QString Text;
};

}  // namespace

// Stands outside the unnamed namespace because a specialization has to be declared in a namespace
// that encloses its template. Decode may return null, since the built-in below is supplied as a
// finished object and does not need decoding.
template <>
struct ContentType<Shipped> {
  static constexpr const char* kName = "Shipped";
  static std::shared_ptr<Shipped> Decode(const BundleContents& /*contents*/) { return nullptr; }
};

namespace {

using Testing::Await;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Bundles : public Testing::RuntimeTest {
 protected:
  Bundles() {
    // Note and other both depend on this file, which lets the tests see whether it is counted and
    // fetched once.
    const BundleFile shared = Publish("shared.bin", "0123456789");
    Publish("catalog.json", WriteCatalog({{"note", {}, "Text", Publish("a note.txt", "hello"), {shared}},
                                          {"other", {}, "Text", Publish("other.txt", "bye"), {shared}},
                                          {"picture", {}, "Sprite", Publish("picture.png", "no picture"), {}},
                                          {"Evil", {"screen"}, "Template", Publish("EvilPage.qml", "Item {}"), {}}}));
    Restart();
  }

  // Returns the catalogue entry for exactly these bytes. Publishing again after the catalogue is
  // loaded changes the file but not the entry, which is how the tests make a file that does not
  // match.
  BundleFile Publish(const QString& path, const QByteArray& bytes) {
    Platform::WriteFile(TempPath("host/" + path), bytes);
    return BundleFile::Of(path, bytes);
  }
  void Restart() {
    bundles = std::make_unique<BundleSystem>(TempPath("cache"));
    Await(bundles->LoadCatalog(TempPath("host")));
  }
  Task<std::shared_ptr<TextAsset>> LoadNote() { return bundles->Load<TextAsset>(bundles->Locate({"note"}).at(0)); }
  QStringList Cached() const { return QDir(TempPath("cache")).entryList(QDir::Files | QDir::Hidden); }

  // Files in the cache are named by the hash of their contents, so this is the name under which
  // the note is looked for there.
  const QString noteHash = BundleFile::Of({}, "hello").Sha256;
  std::unique_ptr<BundleSystem> bundles;
};

TEST_F(Bundles, HandlesShareOneObjectUntilTheLastIsReleased) {
  // Observes the object without keeping it alive. The tasks and the note itself hold it, so they
  // sit in an inner scope that ends before the check.
  std::weak_ptr<TextAsset> watched;
  {
    const auto first = LoadNote();
    const auto overlapping = LoadNote();
    const auto note = Await(first);
    EXPECT_EQ(note->Text, "hello");
    EXPECT_EQ(Await(overlapping), note);
    EXPECT_EQ(Await(LoadNote()), note);
    watched = note;
  }
  // Waits instead of checking once, so the last release may come a little after the scope has
  // ended.
  EXPECT_TRUE(Testing::WaitUntil([&] { return watched.expired(); }));
}

TEST_F(Bundles, TheCacheSurvivesARestartUntilItIsCleared) {
  const auto both = [&] {
    return ResourceLocations{bundles->Locate({"note"}).at(0), bundles->Locate({"other"}).at(0)};
  };
  // The note takes 5 bytes, the other text 3 and the shared file 10, which is counted once
  // although both need it.
  EXPECT_EQ(bundles->DownloadSize(both()), 5 + 3 + 10);
  Await(bundles->DownloadDependencies(both()));
  // From here on the host cannot supply the note, so the load after the restart can only be served
  // from the cache.
  ASSERT_TRUE(QFile::remove(TempPath("host/a note.txt")));

  Restart();
  EXPECT_EQ(bundles->DownloadSize(both()), 0);
  EXPECT_EQ(Await(LoadNote())->Text, "hello");
  EXPECT_TRUE(bundles->ClearCache());
  EXPECT_EQ(bundles->DownloadSize(both()), 5 + 3 + 10);
}

TEST_F(Bundles, ABadFileFailsItsLoadIsNotCachedAndLoadsOnceMended) {
  // The first text is too short and fails on its size. The second has the right length, so the
  // hash has to catch it. The null case removes the file altogether.
  const std::pair<const char*, const char*> kCases[] = {
      {"hel", "3 bytes where the catalogue says 5"}, {"hellO", "does not match its hash"}, {nullptr, "a note.txt"}};
  for (const auto& [bytes, complaint] : kCases) {
    if (bytes != nullptr) {
      Publish("a note.txt", bytes);
    } else {
      QFile::remove(TempPath("host/a note.txt"));
    }
    EXPECT_THAT([&] { Await(LoadNote()); },
                ThrowsMessage<Error>(AllOf(HasSubstr("Could not load note"), HasSubstr(complaint))));
    EXPECT_FALSE(Cached().contains(noteHash));
  }
  // The same system is used without a restart, which shows that an earlier failure is not
  // remembered.
  Publish("a note.txt", "hello");
  EXPECT_EQ(Await(LoadNote())->Text, "hello");
}

TEST_F(Bundles, AFileDamagedInTheCacheIsDownloadedAgain) {
  // Has the same length as the real text, so only a comparison of hashes can tell that the cached
  // file is damaged.
  Platform::WriteFile(TempPath("cache/" + noteHash), "HELLO");
  EXPECT_EQ(Await(LoadNote())->Text, "hello");
}

TEST_F(Bundles, ContentOfTheWrongKindIsRefused) {
  // Two different refusals: the note is listed as text, so it is turned down by its kind, while
  // the picture is listed as a sprite and fails once its bytes are decoded.
  EXPECT_THAT([&] { Await(bundles->Load<Sprite>(bundles->Locate({"note"}).at(0))); },
              ThrowsMessage<Error>(HasSubstr("not a Sprite")));
  EXPECT_THAT([&] { Await(bundles->Load<Sprite>(bundles->Locate({"picture"}).at(0))); },
              ThrowsMessage<Error>(HasSubstr("not a PNG")));
  // A catalogue may not bring in templates: the entry is dropped, so it cannot even be located.
  EXPECT_TRUE(bundles->Locate({"Evil"}).empty());
}

TEST_F(Bundles, ACatalogueIsAddedOnceAndOnlyFromATrustedPlace) {
  const QString url = QUrl::fromLocalFile(TempPath("host/catalog.json")).toString();
  Await(WhenAll(bundles->LoadCatalog(url), bundles->LoadCatalog(url)));
  // One copy comes from the folder path used by Restart and one from the URL. The two loads of the
  // URL ran side by side and still added a single catalogue.
  EXPECT_EQ(bundles->Locate({"note"}).size(), 2);

  // The second and third hosts merely begin like local ones, so a check that compares just the
  // start of the name would let them through.
  for (const char* untrusted : {"http://example.invalid/catalog.json", "http://localhost.example/catalog.json",
                                "http://127.0.0.1.example/catalog.json", "ftp://localhost/catalog.json"}) {
    EXPECT_THAT([&] { Await(bundles->LoadCatalog(untrusted)); }, ThrowsMessage<Error>(HasSubstr("only HTTPS")));
  }
  EXPECT_THROW(Await(bundles->LoadCatalog(TempPath("host/other.txt"))), Error);
  // A catalogue that failed to load is not recorded as present.
  EXPECT_FALSE(bundles->HasCatalog(TempPath("host/other.txt")));
}

TEST_F(Bundles, WhatShipsInsideTheProgramIsListedByEveryNewSystem) {
  static const auto shipped = std::make_shared<Shipped>(Shipped{"inside"});
  // The registration holds for the whole process, so the static makes it happen once even if the
  // test is repeated; a second one could list the entry twice.
  static const bool added = [] {
    BundleSystem::AddBuiltIns(ContentType<Shipped>::kName,
                              [] { return std::vector<BundleSystem::BuiltIn>{{"shipped", {"inside"}, shipped}}; });
    return true;
  }();
  ASSERT_TRUE(added);

  for (int round = 0; round < 2; ++round) {
    Restart();
    const ResourceLocations found = bundles->Locate({"inside"}, ContentType<Shipped>::kName);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.at(0)->PrimaryKey, "shipped");
    // The very object that was registered comes back, not a decoded copy.
    EXPECT_EQ(Await(bundles->Load<Shipped>(found.at(0))), shipped);
  }
}

TEST_F(Bundles, TheRuntimeShuttingDownMakesTheProcessForgetItsCatalogues) {
  // The second round shows that the instance can load a catalogue again after a shutdown.
  for (int round = 0; round < 2; ++round) {
    Await(BundleSystem::Instance().LoadCatalog(TempPath("host")));
    ASSERT_EQ(BundleSystem::Instance().Locate({"note"}).size(), 1);
    ShutDown();
    EXPECT_FALSE(BundleSystem::Instance().HasRemoteCatalog());
    EXPECT_TRUE(BundleSystem::Instance().Locate({"note"}).empty());
  }
}

TEST_F(Bundles, ACatalogueAndItsFilesComeOverVerifiedHttps) {
  const Testing::HttpsFolder host(TempPath("host"));
  // A new cache folder and a new system make sure that each file has to come from the server.
  bundles = std::make_unique<BundleSystem>(TempPath("fresh cache"));
  Await(bundles->LoadCatalog(host.Url() + "/catalog.json"));
  EXPECT_EQ(Await(LoadNote())->Text, "hello");
  // Besides the catalogue, just the note and the file it depends on are fetched, each once. The
  // space in the name has to survive being written into a URL and read back.
  EXPECT_THAT(host.Requests(), testing::UnorderedElementsAre("/catalog.json", "/shared.bin", "/a note.txt"));
}

}  // namespace
}  // namespace Kivos::Engine
