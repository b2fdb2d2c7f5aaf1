#pragma once

#include <QByteArray>
#include <QString>

namespace Kivos::Platform {

enum class FileAccess { Default, OwnerOnly };

/// The whole file. Throws `Error`.
QByteArray ReadFile(const QString& path);

/// Replaces the file in one step, making its folder if need be. On an `Error` the old file is untouched.
void WriteFile(const QString& path, const QByteArray& bytes, FileAccess access = FileAccess::Default);

/// The folder for what the app keeps between runs, without a trailing separator.
QString PersistentDataPath();
/// Creates the folder. Throws `Error`.
void SetPersistentDataPath(const QString& path);

/// The folder for files installed with the program; by default "StreamingAssets" beside it.
QString StreamingAssetsPath();
void SetStreamingAssetsPath(const QString& path);

/// A text that ships inside the program: the file of that base name in resources/text. Throws `Error`.
QString LoadTextResource(const QString& name);

}  // namespace Kivos::Platform
