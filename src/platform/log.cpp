#include "platform/log.h"

#include <QLoggingCategory>

#include "platform/error.h"

namespace Kivos {
namespace {

Q_LOGGING_CATEGORY(category, "kivos", QtInfoMsg)

}  // namespace

void LogInfo(const QString& message) {
  qCInfo(category).noquote() << message;
}

void LogWarning(const QString& message) {
  qCWarning(category).noquote() << message;
}

void LogError(const QString& message) {
  qCCritical(category).noquote() << message;
}

void LogUnhandled(const std::exception_ptr& error) {
  LogError("Unhandled error: " + MessageOf(error));
}

}  // namespace Kivos
