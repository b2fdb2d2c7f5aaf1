#include "platform/settings.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "platform/error.h"
#include "platform/files.h"

namespace Kivos::Platform::Settings {
namespace {

QVariantMap values;

}  // namespace

void Load(const QString& path) {
  const auto document = QJsonDocument::fromJson(ReadFile(path));
  if (!document.isObject()) throw Error(path + " does not hold a JSON object");
  values = document.object().toVariantMap();
}

void Clear() {
  values.clear();
}

QString Text(const QString& key, const QString& fallback) {
  return values.value(key, fallback).toString();
}

QVariant Value(const QString& key) {
  return values.value(key);
}

void Set(const QString& key, const QVariant& value) {
  values[key] = value;
}

bool Development() {
  return Value("Development").toBool();
}

}  // namespace Kivos::Platform::Settings
