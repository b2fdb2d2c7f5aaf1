#include "services/store/preview_cache.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QUrl>

#include "platform/files.h"
#include "platform/log.h"

namespace Kivos::Services {
namespace {

QString FileName(const QString& stem) {
  return "StoreProduct_" + stem + ".png";
}

// The name comes from the backend. Escaping leaves ordinary names alone and keeps different names different.
QString FileNameOf(const QString& assetName) {
  return FileName(QString::fromLatin1(QUrl::toPercentEncoding(assetName, " ")));
}

// In the format that the canvas draws, so that the main thread has nothing left to convert.
QImage Decode(const QByteArray& bytes) {
  return QImage::fromData(bytes).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

PreviewCache::PreviewCache() : directory_(Platform::PersistentDataPath() + "//StoreProducts//") {}

QString PreviewCache::PathOf(const QString& assetName) const {
  return directory_ + FileNameOf(assetName);
}

QImage PreviewCache::Load(const QString& assetName) const {
  QFile file(PathOf(assetName));
  if (!file.open(QIODevice::ReadOnly)) return {};
  QImage image = Decode(file.readAll());
  if (image.isNull()) file.remove();
  return image;
}

QImage PreviewCache::Add(const QString& assetName, const QByteArray& bytes) const {
  QImage image = Decode(bytes);
  const QString path = PathOf(assetName);
  if (!image.isNull() && !QFile::exists(path)) LoggingErrors([&] { Platform::WriteFile(path, bytes); });
  return image;
}

void PreviewCache::KeepOnly(const QStringList& assetNames) const {
  QSet<QString> wanted;
  for (const QString& name : assetNames) wanted.insert(FileNameOf(name));
  QDir folder(directory_);
  for (const QString& file : folder.entryList({FileName("*")}, QDir::Files | QDir::CaseSensitive)) {
    if (!wanted.contains(file)) folder.remove(file);
  }
}

}  // namespace Kivos::Services
