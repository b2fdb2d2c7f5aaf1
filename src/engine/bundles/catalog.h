#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/json/fields.h"

namespace Kivos::Engine {

/// One file that a catalogue lists.
struct BundleFile {
  QString Path;  ///< Relative to the catalogue, with '/' between folders.
  qint64 Size = 0;
  QString Sha256;  ///< 64 lower-case hexadecimal digits; also the file's name in the cache.

  /// Describes `bytes` as the file at `path`.
  static BundleFile Of(QString path, const QByteArray& bytes);

  KIVOS_FIELDS(Path, Size, Sha256)
  bool operator==(const BundleFile&) const = default;
};

/// One loadable item of a catalogue.
struct CatalogEntry {
  QString PrimaryKey;  ///< Counts as one of the keys. Entries may share it, as a garment's two cuts do.
  QStringList Keys;
  QString Type;  ///< The `ContentType<T>::kName` of what it holds.
  BundleFile File;
  std::vector<BundleFile> Dependencies;  ///< The further files that `File` names.

  KIVOS_FIELDS(PrimaryKey, Keys, Type, File, Dependencies)
  bool operator==(const CatalogEntry&) const = default;
};

/// The largest file that a catalogue may list.
inline constexpr qint64 kMaxBundleSize = 256LL << 20;

/// Reads a catalogue (docs/content.md). Throws `Error` when it is malformed, a hash is not a SHA-256,
/// or a path leaves the catalogue's folder.
std::vector<CatalogEntry> ParseCatalog(const QByteArray& json);

/// The text that `ParseCatalog` reads back as `entries`.
QByteArray WriteCatalog(const std::vector<CatalogEntry>& entries);

}  // namespace Kivos::Engine
