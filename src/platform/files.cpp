/*
 * Reads and writes whole files, and holds the app's two base folders. Failures to read, write or
 * find something are thrown as `Error`. Each folder has a default while its variable is empty, and
 * the data folder is also created when it is set or first asked for.
 */
#include "platform/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "platform/error.h"

namespace Kivos::Platform {
namespace {

QString persistentDataPath;
QString streamingAssetsPath;

}  // namespace

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  QByteArray bytes;
  if (file.open(QIODevice::ReadOnly)) bytes = file.readAll();
  // Checked after reading too, since `readAll` can stop short. An empty file is no error and gives
  // empty bytes.
  if (file.error() != QFile::NoError || !file.isOpen())
    throw Error("Could not read " + path + ": " + file.errorString());
  return bytes;
}

void WriteFile(const QString& path, const QByteArray& bytes, FileAccess access) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  // The bytes go to a temporary file that `commit` renames over the old one. The order below
  // matters: permissions are narrowed before the first byte is written.
  QSaveFile file(path);
  // Flushed by hand, because `commit` overlooks a failure of its own last write.
  const bool written = file.open(QIODevice::WriteOnly) &&
                       (access == FileAccess::Default || file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) &&
                       file.write(bytes) == bytes.size() && file.flush() && file.commit();
  if (!written) throw Error("Could not write " + path + ": " + file.errorString());
}

QString PersistentDataPath() {
  if (persistentDataPath.isEmpty()) {
    SetPersistentDataPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Kivos");
  }
  return persistentDataPath;
}

void SetPersistentDataPath(const QString& path) {
  if (!QDir().mkpath(path)) throw Error("Could not create the data folder " + path);
  persistentDataPath = QDir(path).absolutePath();
}

QString StreamingAssetsPath() {
  return streamingAssetsPath.isEmpty() ? QCoreApplication::applicationDirPath() + "/StreamingAssets"
                                       : streamingAssetsPath;
}

void SetStreamingAssetsPath(const QString& path) {
  // Made absolute now, so that a later change of the working directory does not move it.
  streamingAssetsPath = QDir(path).absolutePath();
}

QString LoadTextResource(const QString& name) {
  for (const QFileInfo& file : QDir(":/text").entryInfoList()) {
    // Only the last suffix is dropped: "a.b.txt" is found as "a.b".
    if (file.completeBaseName() == name) return QString::fromUtf8(ReadFile(file.filePath()));
  }
  throw Error("There is no text resource named " + name);
}

}  // namespace Kivos::Platform
