#pragma once

#include "platform/http/http_client.h"
#include "platform/http/outcome.h"
#include "services/identity/records.h"

namespace Kivos::Services::Identity {

/// The identity provider said no: nothing was done. The message is its text, fit to show; for a kind of error that
/// has no class of its own, the kind and a colon come first. A failure that is no refusal is a
/// `ServiceFailureException`, which is no `Exception`.
class Exception : public Platform::ServiceError {
 public:
  explicit Exception(const QString& message = {}, std::exception_ptr innerException = nullptr)
      : ServiceError(message, Platform::Outcome::Refused), innerException_(std::move(innerException)) {}

  static std::exception_ptr ExceptionForErrorResponse(const ErrorResponse& error);
  /// The failure that an answer other than a 200 means, by the one rule of `Platform::OutcomeOfAnswer`: a refusal, or
  /// a `ServiceFailureException`.
  static std::exception_ptr ExceptionForAnswer(const Platform::HttpResponse& response);

  const std::exception_ptr& InnerException() const { return innerException_; }

 private:
  std::exception_ptr innerException_;
};

struct CodeMismatchException : Exception {
  using Exception::Exception;
};
struct ExpiredCodeException : Exception {
  using Exception::Exception;
};
struct InvalidParameterException : Exception {
  using Exception::Exception;
};
struct NotAuthorizedException : Exception {
  using Exception::Exception;
};
struct UsernameExistsException : Exception {
  using Exception::Exception;
};

/// No refusal came, but a failure: a status that is neither a 200 nor a 4xx whose body names a kind of the provider's
/// (a redirect, a page of something in front of it, a record without "__type", any status of 500 and up, whatever it
/// says), or the provider's throttling. Whether the operation was done is unknown. `InnerException` is the
/// `Platform::HttpAnswerError` that names the status.
class ServiceFailureException : public Platform::ServiceError {
 public:
  explicit ServiceFailureException(const QString& message = {}, std::exception_ptr innerException = nullptr)
      : ServiceError(message, Platform::Outcome::Unknown), innerException_(std::move(innerException)) {}

  static std::exception_ptr For(int status, const QString& reason, const ErrorResponse& error);

  const std::exception_ptr& InnerException() const { return innerException_; }

 private:
  std::exception_ptr innerException_;
};

}  // namespace Kivos::Services::Identity
