#pragma once

#include <QString>

/// Small texts kept between runs, in the data folder. Every change is written at once and throws `Error` if it cannot
/// be.
namespace Kivos::Platform::Preferences {

bool HasKey(const QString& key);
QString GetString(const QString& key, const QString& fallback = {});
void SetString(const QString& key, const QString& value);
void DeleteKey(const QString& key);

}  // namespace Kivos::Platform::Preferences
