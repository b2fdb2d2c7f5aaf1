#pragma once

#include <exception>
#include <functional>
#include <map>
#include <optional>

#include "platform/http/http_client.h"
#include "platform/http/outcome.h"

namespace Kivos::Services::Client {

using TextMap = std::map<QString, QString>;

/// A backend call that was answered with a status other than a 2xx or with what cannot be read, or that the client's
/// own checks refused. A call that got no whole answer fails with `Platform::HttpError` instead. Whether the change
/// that it asked for was made is `Outcome()`, which `OutcomeOf` reads.
class ApiException : public Platform::ServiceError {
 public:
  explicit ApiException(int errorCode = 0, const QString& message = {}, std::optional<QByteArray> errorContent = {},
                        Platform::Outcome outcome = Platform::Outcome::Unknown)
      : ServiceError(message, outcome), errorCode_(errorCode), errorContent_(std::move(errorContent)) {}

  /// The response's status; or 400 for a bad argument and 500 for an unreadable answer.
  int ErrorCode() const { return errorCode_; }
  /// The body of the response that caused the error.
  const std::optional<QByteArray>& ErrorContent() const { return errorContent_; }

 private:
  int errorCode_;
  std::optional<QByteArray> errorContent_;
};

/// Gives the error that a response means to the named operation, or null for a success.
using ExceptionFactory = std::function<std::exception_ptr(const QString& operation, const Platform::HttpResponse&)>;

}  // namespace Kivos::Services::Client
