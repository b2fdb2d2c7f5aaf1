#include "backend/client/outcome.h"

#include "backend/client/api_exception.h"

namespace Kivos::Services::Client {

Outcome OutcomeOf(const std::exception& failure) {
  if (const auto* outer = dynamic_cast<const std::nested_exception*>(&failure); outer && outer->nested_ptr()) {
    return OutcomeOf(outer->nested_ptr());
  }
  // A 5xx may come from a gateway that gave up on a backend that went on, and an answer that cannot be read is
  // counted as one. Only a 4xx is the backend's own word that it did nothing.
  const auto* refusal = dynamic_cast<const ApiException*>(&failure);
  const bool refused = refusal && refusal->ErrorCode() >= 400 && refusal->ErrorCode() < 500;
  return refused ? Outcome::Refused : Outcome::Unknown;
}

Outcome OutcomeOf(const std::exception_ptr& failure) {
  if (!failure) return Outcome::Done;
  return ReadError(failure, Outcome::Unknown, [](const std::exception& error) { return OutcomeOf(error); });
}

}  // namespace Kivos::Services::Client
