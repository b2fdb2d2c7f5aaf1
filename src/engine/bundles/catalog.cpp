/*
 * Turns a catalogue's JSON into entries and back, and describes a file by its size and hash.
 * Reading converts the whole text first, then checks the version, then each entry with its files,
 * and throws at the first fault, so a caller gets either a checked list or none. Writing makes
 * none of these checks, so it can produce a text that reading refuses.
 */
#include "engine/bundles/catalog.h"

#include <QCryptographicHash>
#include <algorithm>

#include "platform/json/json.h"

namespace Kivos::Engine {
namespace {

constexpr int kFormatVersion = 1;

struct CatalogFile {
  int Version = 0;
  std::vector<CatalogEntry> Entries;

  KIVOS_FIELDS(Version, Entries)
};

// Upper-case digits are refused because `toHex()` writes lower case and hashes are compared as
// text.
bool IsSha256(const QString& text) {
  const auto isDigit = [](QChar c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
  return text.size() == 64 && std::ranges::all_of(text, isDigit);
}

// Splitting keeps empty parts, so "", "/a", "a/" and "a//b" all fail, as does "a/../b"; "a/b.c"
// passes.
bool StaysInFolder(const QString& path) {
  const auto isSpecial = [](QChar c) { return c < ' ' || c == '\\' || c == ':' || c == '%'; };
  const auto isStep = [](const QString& part) { return part.isEmpty() || part == "." || part == ".."; };
  return std::ranges::none_of(path, isSpecial) && std::ranges::none_of(path.split('/'), isStep);
}

void Check(const CatalogEntry& entry, const BundleFile& file) {
  const auto require = [&](bool holds, const char* fault) {
    // Names the entry even when the fault lies in one of its dependencies.
    if (!holds) throw Error("the entry \"" + entry.PrimaryKey + "\" has " + fault);
  };
  require(StaysInFolder(file.Path), "a path that is not a plain path below the catalogue's folder");
  require(IsSha256(file.Sha256), "a hash that is not a SHA-256");
  require(file.Size >= 0 && file.Size <= kMaxBundleSize, "a size out of range");
}

}  // namespace

BundleFile BundleFile::Of(QString path, const QByteArray& bytes) {
  return {std::move(path), bytes.size(),
          QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex())};
}

std::vector<CatalogEntry> ParseCatalog(const QByteArray& json) {
  auto catalog = Json::FromFieldJson<CatalogFile>(json);
  if (catalog.Version != kFormatVersion) throw Error("it is not a catalogue of version 1");
  for (const CatalogEntry& entry : catalog.Entries) {
    if (entry.PrimaryKey.isEmpty() || entry.Type.isEmpty()) throw Error("an entry lacks its PrimaryKey or its Type");
    Check(entry, entry.File);
    for (const BundleFile& dependency : entry.Dependencies) Check(entry, dependency);
  }
  // A member of a local is not moved implicitly on return; without the move the whole list would
  // be copied.
  return std::move(catalog.Entries);
}

QByteArray WriteCatalog(const std::vector<CatalogEntry>& entries) {
  return Json::ToFieldJson(CatalogFile{kFormatVersion, entries}, Json::Layout::Indented).toUtf8();
}

}  // namespace Kivos::Engine
