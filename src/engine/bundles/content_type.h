#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

namespace Kivos::Engine {

/// The checked bytes of one catalogue entry, as a decoder gets them.
struct BundleContents {
  QString PrimaryKey;
  QByteArray Bytes;                         ///< The entry's own file.
  QString CachePath;                        ///< Where that file lies on this device.
  QHash<QString, QByteArray> Dependencies;  ///< By their path in the catalogue.

  /// Throws `Error` when the entry does not list `path` among its dependencies.
  const QByteArray& Dependency(const QString& path) const;
};

/// Makes `T` loadable from a catalogue. A specialisation has
///
///     static constexpr const char* kName;                        // an entry's "Type"
///     static std::shared_ptr<T> Decode(const BundleContents&);   // throws Error
///
/// `Decode` runs on a pool thread, so it touches neither scenes nor OpenGL.
template <typename T>
struct ContentType;

}  // namespace Kivos::Engine
