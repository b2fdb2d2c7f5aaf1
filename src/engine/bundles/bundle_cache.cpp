/*
 * Stores downloaded files under their hashes and checks them against the catalogue both when they
 * are written and when they are read.
 */
#include "engine/bundles/bundle_cache.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/error.h"
#include "platform/files.h"

namespace Kivos::Engine {

QString BundleCache::PathOf(const BundleFile& file) const {
  // The catalogue path plays no part, so entries with equal bytes share one file.
  return directory_ + '/' + file.Sha256;
}

bool BundleCache::Contains(const BundleFile& file) const {
  const QFileInfo info(PathOf(file));
  return info.isFile() && info.size() == file.Size;
}

std::optional<QByteArray> BundleCache::Read(const BundleFile& file) const {
  QFile cached(PathOf(file));
  if (!cached.open(QIODevice::ReadOnly)) return std::nullopt;
  QByteArray bytes = cached.readAll();
  if (BundleFile::Of(file.Path, bytes) == file) return bytes;
  // Once it is removed, Contains turns false and the next download fetches the file again. Left in
  // place, a damaged file of the right size would still count as cached.
  cached.remove();
  return std::nullopt;
}

QString BundleCache::MismatchOf(const BundleFile& file, const QByteArray& bytes) {
  if (bytes.size() != file.Size)
    return QString("it has %1 bytes where the catalogue says %2").arg(bytes.size()).arg(file.Size);
  if (BundleFile::Of(file.Path, bytes) != file) return "it does not match its hash in the catalogue";
  return {};
}

void BundleCache::Store(const BundleFile& file, const QByteArray& bytes) const {
  if (const QString mismatch = MismatchOf(file, bytes); !mismatch.isEmpty()) throw Error(mismatch);
  Platform::WriteFile(PathOf(file), bytes);
}

bool BundleCache::Clear() const {
  // The folder itself goes too.
  return QDir(directory_).removeRecursively();
}

}  // namespace Kivos::Engine
