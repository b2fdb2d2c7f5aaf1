#pragma once

#include "platform/error.h"
#include "services/identity/records.h"

namespace Kivos::Services::Identity {

/// The identity provider said no. The message is its text, fit to show; for a kind of error that
/// has no class of its own, the kind and a colon come first. `ServiceFailureException` alone is no refusal.
class Exception : public Error {
 public:
  explicit Exception(const QString& message = {}, std::exception_ptr innerException = nullptr)
      : Error(message), innerException_(std::move(innerException)) {}

  static std::exception_ptr ExceptionForErrorResponse(const ErrorResponse& error);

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

/// No refusal came, but a failure: an error status whose body names no kind of the provider's (none at all, a page of
/// something in front of it, a record without "__type"), or any status of 500 and up, whatever it says. Whether the
/// operation was done is unknown. `InnerException` is the `Platform::HttpAnswerError` that names the status.
struct ServiceFailureException : Exception {
  using Exception::Exception;

  static std::exception_ptr For(int status, const QString& reason, const ErrorResponse& error);
};

}  // namespace Kivos::Services::Identity
