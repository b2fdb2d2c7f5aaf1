#pragma once

#include <exception>

#include "platform/error.h"

namespace Kivos::Platform {

/// What is known of a request to a service, above all of one that changes something there.
enum class Outcome {
  Done,     ///< The service answered that it did it.
  Refused,  ///< The service refused it in its own words, or the client never sent it: nothing changed.
  /// Anything else: a cut or missing answer, a time-out, a redirect that was not followed with the request's own method
  /// and body, a page of something in front of the service, throttling, a 5xx, an answer that cannot be read. It may
  /// have been done. Ask the service what it holds before offering the change again; never send it again to find out.
  Unknown,
};

/// What the body of an error status is, as the client of a service reads it.
enum class ErrorBody {
  Foreign,     ///< Not the service's own error record: none, a gateway's page, a record of another shape.
  Refusal,     ///< The service's own error record.
  Throttling,  ///< The service's own record, naming a kind of error that asks to slow down.
};

/// The one rule for an answer: a 2xx is done; a 4xx but 429 whose body is the service's own refusal is refused; any
/// other status, a 3xx among them, leaves the outcome unknown.
Outcome OutcomeOfAnswer(int status, ErrorBody body);

/// A failure of a call to a service, whose outcome its client decided by `OutcomeOfAnswer`.
class ServiceError : public Error {
 public:
  ServiceError(const QString& message, Platform::Outcome outcome) : Error(message), outcome_(outcome) {}

  Platform::Outcome Outcome() const { return outcome_; }

 private:
  Platform::Outcome outcome_;
};

/// The outcome that a failed request means: a `ServiceError`'s own; `Refused` for a request that the HTTP client
/// refused to send; `Unknown` for anything else. A failure with a cause nested in it means what its cause means.
Outcome OutcomeOf(const std::exception& failure);
/// The same for a caught failure; null is `Done`.
Outcome OutcomeOf(const std::exception_ptr& failure);

}  // namespace Kivos::Platform
