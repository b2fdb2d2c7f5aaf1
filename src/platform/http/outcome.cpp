#include "platform/http/outcome.h"

#include "platform/http/http_client.h"

namespace Kivos::Platform {

Outcome OutcomeOfAnswer(int status, ErrorBody body) {
  if (status >= 200 && status < 300) return Outcome::Done;
  // A 5xx may come from a gateway that gave up on a service that went on, a 4xx page from a proxy that may or may not
  // have passed the request on, and a service that throttles may have done the work before it said so.
  const bool refused = status >= 400 && status < 500 && status != 429 && body == ErrorBody::Refusal;
  return refused ? Outcome::Refused : Outcome::Unknown;
}

Outcome OutcomeOf(const std::exception& failure) {
  if (const auto* outer = dynamic_cast<const std::nested_exception*>(&failure); outer && outer->nested_ptr()) {
    return OutcomeOf(outer->nested_ptr());
  }
  if (const auto* service = dynamic_cast<const ServiceError*>(&failure)) return service->Outcome();
  return dynamic_cast<const HttpRefusedError*>(&failure) ? Outcome::Refused : Outcome::Unknown;
}

Outcome OutcomeOf(const std::exception_ptr& failure) {
  if (!failure) return Outcome::Done;
  return ReadError(failure, Outcome::Unknown, [](const std::exception& error) { return OutcomeOf(error); });
}

}  // namespace Kivos::Platform
