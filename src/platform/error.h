#pragma once

#include <QString>
#include <exception>
#include <stdexcept>

namespace Kivos {

/// The base of the errors that Kivos raises.
class Error : public std::runtime_error {
 public:
  explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}

  QString Message() const { return QString::fromUtf8(what()); }
};

inline QString MessageOf(const std::exception& error) {
  return QString::fromUtf8(error.what());
}

QString MessageOf(const std::exception_ptr& error);

/// What `read` makes of the `std::exception` that `error` holds; `otherwise` when it holds nothing, or something else.
template <class Result, class Read>
Result ReadError(const std::exception_ptr& error, Result otherwise, Read read) {
  if (!error) return otherwise;
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& known) {
    return read(known);
  } catch (...) {
    return otherwise;
  }
}

/// Throws an `Error` with `message`, and with `cause` nested in it when there is one.
[[noreturn]] void ThrowWithCause(const std::exception_ptr& cause, const QString& message);

/// The name of the error's class, without its namespaces.
QString TypeNameOf(const std::exception& error);

}  // namespace Kivos
