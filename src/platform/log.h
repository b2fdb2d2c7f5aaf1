#pragma once

#include <QString>
#include <exception>

/// The log: three levels in Qt's category "kivos", on standard error. Any thread may write.
/// Each message is one line: it is escaped as a whole (see `Escaped`), so it may quote outside text as it stands.
/// Passwords, confirmation codes and tokens never go here.
namespace Kivos {

/// Text from outside (a request, a peer, a file) as a log line can carry it: control characters and line separators
/// become escapes such as "\r", "\n" and "\x1b", so that the text can neither end its line nor forge another.
QString Escaped(QStringView text);

void LogInfo(const QString& message);
void LogWarning(const QString& message);
void LogError(const QString& message);

/// Logs an error that no caller was left to handle.
void LogUnhandled(const std::exception_ptr& error);

/// Runs `action`, logging whatever it throws, for loops that must outlive one failing participant.
template <class Action>
void LoggingErrors(Action&& action) {
  try {
    action();
  } catch (...) {
    LogUnhandled(std::current_exception());
  }
}

}  // namespace Kivos
