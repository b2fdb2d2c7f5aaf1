/*
 * Checks that a catalog survives the trip through WriteCatalog and ParseCatalog, that unsound
 * files and foreign text end in an Error, and that LocationIndex finds entries by key and type.
 * The sound sample kEntry supplies the good parts of the damaged catalogs, so a refusal can be
 * traced to the one part that was changed. The index test stands apart and builds its own entries.
 */
#include "engine/bundles/catalog.h"

#include "engine/bundles/resource_location.h"
#include "support/runtime_test.h"

namespace Kivos::Engine {
namespace {

const CatalogEntry kEntry{
    "cap", {"female"}, "Wearable", BundleFile::Of("hats/cap.json", "{}"), {BundleFile::Of("hats/cap é.glb", "abc")}};

TEST(Catalog, ReadsWhatItWrote) {
  // The digest is the SHA-256 of the three bytes "abc", so BundleFile::Of has to hash the content
  // and not the path.
  EXPECT_EQ(kEntry.Dependencies[0].Sha256, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(ParseCatalog(WriteCatalog({kEntry, kEntry})), std::vector({kEntry, kEntry}));
}

TEST(Catalog, RefusesFilesThatCouldLeaveTheirFolderOrTheCache) {
  const QString hash = kEntry.File.Sha256;
  // The last hash loses three characters and gains three, so a check of its length alone would let
  // it pass.
  const BundleFile kBad[] = {
      {"../cap", 1, hash},      {"a/../../cap", 1, hash},
      {"/etc/passwd", 1, hash}, {"//host/cap", 1, hash},
      {"file:cap", 1, hash},    {"..\\cap", 1, hash},
      {"%2e%2e/cap", 1, hash},  {"", 1, hash},
      {"cap", -1, hash},        {"cap", kMaxBundleSize + 1, hash},
      {"cap", 1, ""},           {"cap", 1, "../" + hash.mid(3)},
  };
  for (const BundleFile& file : kBad) {
    SCOPED_TRACE(qPrintable(file.Path + ' ' + file.Sha256));
    EXPECT_THROW(ParseCatalog(WriteCatalog({{"cap", {}, "Text", file, {}}})), Error);
    // The entry's own file is sound here, which leaves the dependency as the cause of the throw.
    EXPECT_THROW(ParseCatalog(WriteCatalog({{"cap", {}, "Text", kEntry.File, {file}}})), Error);
  }
}

TEST(Catalog, RefusesOtherText) {
  for (const QByteArray& text :
       {QByteArray(), QByteArray("[]"), QByteArray("{}"), QByteArray(R"({"Version":2,"Entries":[]})"),
        QByteArray(R"({"Version":1,"Entries":[{}]})"), WriteCatalog({kEntry}).chopped(20)}) {
    EXPECT_THROW(ParseCatalog(text), Error) << text.toStdString();
  }
}

TEST(LocationIndex, FindsWhatCarriesEveryKeyInOrder) {
  LocationIndex index;
  ResourceLocations all;
  for (const CatalogEntry& entry :
       {CatalogEntry{"cap", {"female", "cap"}, "Wearable"}, CatalogEntry{"cap", {"male"}, "Wearable"},
        CatalogEntry{"picture", {"cap", "male", "female"}, "Sprite"}}) {
    index.Add(all.emplace_back(std::make_shared<LocatedEntry>(LocatedEntry{entry})));
  }
  // The second entry is found by its first field, as "cap" is not among its keys; the first has
  // "cap" in both places and is still listed once.
  EXPECT_EQ(index.Find({"cap"}, {}), all);
  EXPECT_EQ(index.Find({"cap", "male"}, {}), ResourceLocations({all[1], all[2]}));
  EXPECT_EQ(index.Find({"female", "cap"}, "Wearable"), ResourceLocations({all[0]}));
  // A type rarer than every key narrows the search, and stays apart from the keys.
  EXPECT_EQ(index.Find({"male"}, "Sprite"), ResourceLocations({all[2]}));
  EXPECT_EQ(index.Find({"cap"}, "Wearable"), ResourceLocations({all[0], all[1]}));
  EXPECT_TRUE(index.Find({"cap"}, "female").empty());
  EXPECT_TRUE(index.Find({"Sprite"}, {}).empty());
  EXPECT_TRUE(index.Find({"cap", "Male"}, {}).empty());
  // A search without keys finds nothing, not everything.
  EXPECT_TRUE(index.Find({}, {}).empty());
}

}  // namespace
}  // namespace Kivos::Engine
