#pragma once

#include <optional>

#include "engine/bundles/catalog.h"

namespace Kivos::Engine {

/// The folder of downloaded files, each named by its hash. It keeps no state besides the folder,
/// so copies of it may be used on any thread.
class BundleCache {
 public:
  explicit BundleCache(QString directory) : directory_(std::move(directory)) {}

  /// Where `file` lies once it is cached.
  QString PathOf(const BundleFile& file) const;

  /// Whether a file of that hash and size is there. Its bytes are checked only by `Read`.
  bool Contains(const BundleFile& file) const;

  /// The file's bytes; none when it is absent or has been damaged, in which case it is dropped.
  std::optional<QByteArray> Read(const BundleFile& file) const;

  /// Why `bytes` are not `file`; empty when they are.
  static QString MismatchOf(const BundleFile& file, const QByteArray& bytes);

  /// Keeps `bytes`, whole or not at all. Throws `Error` when they are not `file` or cannot be written.
  void Store(const BundleFile& file, const QByteArray& bytes) const;

  /// Removes every file; false when some remain.
  bool Clear() const;

 private:
  QString directory_;
};

}  // namespace Kivos::Engine
