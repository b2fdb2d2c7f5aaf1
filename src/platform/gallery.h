#pragma once

#include <QImage>
#include <QString>

#include "platform/task.h"

/// The device's photo gallery: the user's pictures folder, with one folder for each album. Main thread only.
namespace Kivos::Platform::Gallery {

enum class Permission { Denied, Granted, ShouldAsk };

/// What became of one picture.
struct SaveResult {
  bool Success = false;
  QString Path;  ///< The new file; empty after a failure.
};

/// The user's pictures folder, unless `SetRoot` chose another.
QString Root();
/// An empty path goes back to the user's pictures folder.
void SetRoot(const QString& path);

/// `ShouldAsk` while the pictures folder does not exist: only trying to make it will tell.
Permission CheckWritePermission();

/// Saves a PNG in the album, which is made if need be. A failure is logged and reported in the result.
Task<SaveResult> SaveImage(QImage image, const QString& album, const QString& name);
/// The same for any folder. No file is ever replaced: later pictures become "name 2.png", "name 3.png" and so on.
Task<SaveResult> SaveImageToFolder(QImage image, QString folder, QString name);

bool CanOpenSettings();
/// Shows the place where the permission is changed: the folder that holds the pictures folder.
void OpenSettings();

}  // namespace Kivos::Platform::Gallery
