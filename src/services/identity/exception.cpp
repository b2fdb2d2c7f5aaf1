#include "services/identity/exception.h"

namespace Kivos::Services::Identity {

std::exception_ptr Exception::ExceptionForErrorResponse(const ErrorResponse& error) {
  const auto& [type, message] = error;
  if (type == "CodeMismatchException") return std::make_exception_ptr(CodeMismatchException(message));
  if (type == "ExpiredCodeException") return std::make_exception_ptr(ExpiredCodeException(message));
  if (type == "InvalidParameterException") return std::make_exception_ptr(InvalidParameterException(message));
  if (type == "NotAuthorizedException") return std::make_exception_ptr(NotAuthorizedException(message));
  if (type == "UsernameExistsException") return std::make_exception_ptr(UsernameExistsException(message));
  return std::make_exception_ptr(Exception(type + ": " + message));
}

}  // namespace Kivos::Services::Identity
