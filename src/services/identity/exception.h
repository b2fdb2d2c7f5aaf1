#pragma once

#include "platform/error.h"
#include "services/identity/records.h"

namespace Kivos::Services::Identity {

/// The identity provider said no. The message is its text, fit to show; for a kind of error that
/// has no class of its own, the kind and a colon come first.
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

}  // namespace Kivos::Services::Identity
