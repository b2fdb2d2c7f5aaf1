#include "services/identity/exception.h"

#include "platform/http/web_request.h"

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

std::exception_ptr ServiceFailureException::For(int status, const QString& reason, const ErrorResponse& error) {
  const QString statusLine = QString("HTTP/1.1 %1 %2").arg(status).arg(reason).trimmed();
  const QString said = error.Type.isEmpty() ? error.Message : error.Type + ": " + error.Message;
  return std::make_exception_ptr(
      ServiceFailureException(said.isEmpty() ? statusLine : statusLine + ": " + said,
                              std::make_exception_ptr(Platform::HttpAnswerError(statusLine))));
}

}  // namespace Kivos::Services::Identity
