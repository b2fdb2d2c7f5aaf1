#include "platform/log.h"

#include <QLoggingCategory>

#include "platform/error.h"

namespace Kivos {
namespace {

Q_LOGGING_CATEGORY(category, "kivos", QtInfoMsg)

}  // namespace

QString Escaped(QStringView text) {
  QString escaped;
  escaped.reserve(text.size());
  for (const QChar c : text) {
    const QChar::Category kind = c.category();
    if (kind != QChar::Other_Control && kind != QChar::Separator_Line && kind != QChar::Separator_Paragraph) {
      escaped += c;
      continue;
    }
    const uint code = c.unicode();
    switch (code) {
      case '\t':
        escaped += "\\t";
        break;
      case '\n':
        escaped += "\\n";
        break;
      case '\r':
        escaped += "\\r";
        break;
      default:
        escaped += QString(code < 0x100 ? "\\x%1" : "\\u%1").arg(code, code < 0x100 ? 2 : 4, 16, QChar('0'));
    }
  }
  return escaped;
}

// Every line is escaped here, whole, as no call site can be trusted to remember which of its parts came from outside.
// A message of several lines becomes one line.
void LogInfo(const QString& message) {
  qCInfo(category).noquote() << Escaped(message);
}

void LogWarning(const QString& message) {
  qCWarning(category).noquote() << Escaped(message);
}

void LogError(const QString& message) {
  qCCritical(category).noquote() << Escaped(message);
}

void LogUnhandled(const std::exception_ptr& error) {
  LogError("Unhandled error: " + MessageOf(error));
}

}  // namespace Kivos
