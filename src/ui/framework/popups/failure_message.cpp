#include "ui/framework/popups/failure_message.h"

#include "backend/client/api_exception.h"
#include "platform/http/http_client.h"
#include "platform/http/web_request.h"
#include "platform/json/value.h"
#include "services/accounts/ruzodu_dervice.h"
#include "services/identity/exception.h"

namespace Kivos::UI {
namespace {

enum class Cause { Unknown, NoAnswer, ServiceError };

Cause CauseOf(const std::exception& failure);

Cause CauseOf(const std::exception_ptr& failure) {
  return ReadError(failure, Cause::Unknown, [](const std::exception& inner) { return CauseOf(inner); });
}

Cause CauseOf(const std::exception& failure) {
  if (dynamic_cast<const Platform::HttpError*>(&failure)) return Cause::NoAnswer;
  Cause nested = Cause::Unknown;
  if (const auto* outer = dynamic_cast<const std::nested_exception*>(&failure)) nested = CauseOf(outer->nested_ptr());
  // The identity provider's errors carry their cause in a way of their own.
  if (const auto* identity = dynamic_cast<const Services::Identity::ServiceFailureException*>(&failure);
      nested == Cause::Unknown && identity)
    nested = CauseOf(identity->InnerException());
  if (nested != Cause::Unknown) return nested;
  // The avatar lookup fails with its own error only once the backend has answered, or with the lost connection nested.
  const bool answered = dynamic_cast<const Services::Client::ApiException*>(&failure) ||
                        dynamic_cast<const Platform::HttpAnswerError*>(&failure) ||
                        dynamic_cast<const Json::JsonError*>(&failure) ||
                        dynamic_cast<const Services::AvatarLookupError*>(&failure);
  return answered ? Cause::ServiceError : Cause::Unknown;
}

}  // namespace

QString FailureMessage(const std::exception& failure) {
  return CauseOf(failure) == Cause::ServiceError ? kServiceUnavailableMessage : kNoInternetMessage;
}

bool IsFailureMessage(const QString& text) {
  return text == kNoInternetMessage || text == kServiceUnavailableMessage;
}

}  // namespace Kivos::UI
