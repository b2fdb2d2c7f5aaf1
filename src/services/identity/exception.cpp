#include "services/identity/exception.h"

#include "platform/http/web_request.h"
#include "platform/json/json.h"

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

std::exception_ptr Exception::ExceptionForAnswer(const Platform::HttpResponse& response) {
  std::optional<ErrorResponse> error;
  try {
    error = Json::FromPropertyJson<std::optional<ErrorResponse>>(response.Body);
  } catch (const Json::JsonError&) {
    // A page from something in front of the provider.
  }
  // The provider's ways to ask for a slower pace; what it was asked may have been done before it said so.
  static const QStringList kThrottling{"TooManyRequestsException", "LimitExceededException"};
  using Platform::ErrorBody;
  const ErrorBody body = !error || error->Type.isEmpty()     ? ErrorBody::Foreign
                         : kThrottling.contains(error->Type) ? ErrorBody::Throttling
                                                             : ErrorBody::Refusal;
  // A 2xx other than the 200 that the provider gives is no answer that can be read.
  if (Platform::OutcomeOfAnswer(response.Status, body) == Platform::Outcome::Refused) {
    return ExceptionForErrorResponse(*error);
  }
  return ServiceFailureException::For(response.Status, response.Reason, error.value_or(ErrorResponse{}));
}

std::exception_ptr ServiceFailureException::For(int status, const QString& reason, const ErrorResponse& error) {
  const QString statusLine = QString("HTTP/1.1 %1 %2").arg(status).arg(reason).trimmed();
  const QString said = error.Type.isEmpty() ? error.Message : error.Type + ": " + error.Message;
  return std::make_exception_ptr(
      ServiceFailureException(said.isEmpty() ? statusLine : statusLine + ": " + said,
                              std::make_exception_ptr(Platform::HttpAnswerError(statusLine))));
}

}  // namespace Kivos::Services::Identity
