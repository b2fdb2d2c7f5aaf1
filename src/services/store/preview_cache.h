#pragma once

#include <QByteArray>
#include <QImage>
#include <QStringList>

namespace Kivos::Services {

/// The store's preview images on disk: one file for each asset name, holding the bytes as they were downloaded.
/// A copy may be used on any thread.
class PreviewCache {
 public:
  /// Uses the folder "StoreProducts" of the persistent-data folder.
  PreviewCache();

  const QString& Directory() const { return directory_; }
  /// Always directly inside the folder, whatever the name holds.
  QString PathOf(const QString& assetName) const;

  /// Null if there is no file. One that does not decode is deleted, so that it is downloaded again.
  QImage Load(const QString& assetName) const;
  /// Decodes `bytes` and, if they are an image, keeps them unless a file is already there.
  QImage Add(const QString& assetName, const QByteArray& bytes) const;
  /// Deletes the previews of all other assets, and no file that is not a preview.
  void KeepOnly(const QStringList& assetNames) const;

 private:
  QString directory_;
};

}  // namespace Kivos::Services
