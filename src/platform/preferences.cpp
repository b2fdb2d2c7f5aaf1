#include "platform/preferences.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include "platform/files.h"

namespace Kivos::Platform::Preferences {
namespace {

QString Path() {
  return PersistentDataPath() + "/preferences.json";
}

QJsonObject Read() {
  return QFile::exists(Path()) ? QJsonDocument::fromJson(ReadFile(Path())).object() : QJsonObject();
}

void Change(const QString& key, const QJsonValue& value) {
  QJsonObject all = Read();
  all.insert(key, value);
  WriteFile(Path(), QJsonDocument(all).toJson(), FileAccess::OwnerOnly);
}

}  // namespace

bool HasKey(const QString& key) {
  return Read().contains(key);
}

QString GetString(const QString& key, const QString& fallback) {
  return Read().value(key).toString(fallback);
}

void SetString(const QString& key, const QString& value) {
  Change(key, value);
}

void DeleteKey(const QString& key) {
  Change(key, QJsonValue::Undefined);
}

}  // namespace Kivos::Platform::Preferences
