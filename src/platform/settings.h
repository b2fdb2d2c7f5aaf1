#pragma once

#include <QString>
#include <QVariant>

/// The deployment's addresses, ids and keys: one JSON object, described in docs/settings.md. Main thread only.
namespace Kivos::Platform::Settings {

/// Replaces all settings with those of the file. Throws `Error`.
void Load(const QString& path);
void Clear();

/// The setting's text, or `fallback` if it is absent.
QString Text(const QString& key, const QString& fallback = {});
/// For settings that are not text. Invalid if absent.
QVariant Value(const QString& key);
void Set(const QString& key, const QVariant& value);

/// Whether diagnostics and the debug menu are on.
bool Development();

}  // namespace Kivos::Platform::Settings
