/*
 * Saves pictures as PNG files under the pictures folder, or under a root chosen instead. An
 * album's folder is worked out on the calling thread; encoding and writing then run on the thread
 * pool, and an `Error` there becomes an unsuccessful result. The permission is judged from the
 * root folder as it is on disk.
 */
#include "platform/gallery.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QUrl>
#include <mutex>

#include "platform/links.h"
#include "platform/log.h"
#include "platform/thread_pool.h"

namespace Kivos::Platform::Gallery {
namespace {

QString& ChosenRoot() {
  static QString root;
  return root;
}

/// The picture gets its name only when it is complete, by a rename that refuses to replace a file.
QString WriteNewPng(const QImage& image, const QDir& folder, const QString& name) {
  if (!QDir().mkpath(folder.path())) throw Error("the folder cannot be made");
  // In the target folder itself, so that the rename need not move the data to another file system.
  QTemporaryFile file(folder.filePath(".XXXXXX.part"));
  if (!file.open() || !image.save(&file, "PNG") || !file.flush()) throw Error(file.errorString());

  // A temporary file whose rename was refused cannot try another, so saves choose their names one at a time.
  static std::mutex naming;
  const std::scoped_lock lock(naming);
  for (int number = 1;; ++number) {
    // With "cat.png" and "cat 2.png" there, the third turn takes "cat 3.png".
    const QString path = folder.filePath(number == 1 ? name + ".png" : name + " " + QString::number(number) + ".png");
    // `exists` follows links, so without the first test a link to nothing would pass for a free
    // name.
    if (QFileInfo(path).isSymLink() || QFileInfo::exists(path)) continue;
    if (!file.rename(path)) throw Error(file.errorString());
    // Otherwise the finished picture would be deleted when `file` goes out of scope.
    file.setAutoRemove(false);
    return path;
  }
}

}  // namespace

QString Root() {
  return ChosenRoot().isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) : ChosenRoot();
}

void SetRoot(const QString& path) {
  ChosenRoot() = path;
}

Permission CheckWritePermission() {
  const QFileInfo root(Root());
  if (!root.exists()) return Permission::ShouldAsk;
  return root.isDir() && root.isWritable() ? Permission::Granted : Permission::Denied;
}

Task<SaveResult> SaveImage(QImage image, const QString& album, const QString& name) {
  return SaveImageToFolder(std::move(image), QDir(Root()).filePath(album), name);
}

Task<SaveResult> SaveImageToFolder(QImage image, QString folder, QString name) {
  return OnPool([image = std::move(image), folder = std::move(folder), name = std::move(name)]() -> SaveResult {
    try {
      return {.Success = true, .Path = WriteNewPng(image, folder, name)};
    } catch (const Error& error) {
      LogWarning("Could not save a picture in " + folder + ": " + MessageOf(error));
      return {};
    }
  });
}

bool CanOpenSettings() {
  // `dir` gives the folder that holds the root, the one that `OpenSettings` shows.
  return QFileInfo(Root()).dir().exists();
}

void OpenSettings() {
  OpenUrl(QUrl::fromLocalFile(QFileInfo(Root()).absolutePath()).toString());
}

}  // namespace Kivos::Platform::Gallery
