#pragma once

#include <exception>

namespace Kivos::Services::Client {

/// What is known of a request that changes something at the backend.
enum class Outcome {
  Done,     ///< The backend answered that it did it.
  Refused,  ///< The backend refused it with a 4xx, or the client never sent it: nothing changed.
  /// A cut or missing answer, a time-out, a 5xx or an answer that cannot be read: it may have been done. Ask the
  /// backend what it holds before offering the change again; never send it again to find out.
  Unknown,
};

/// The outcome that a failed request means. A failure with a cause nested in it means what its cause means.
Outcome OutcomeOf(const std::exception& failure);
/// The same for a caught failure; null is `Done`.
Outcome OutcomeOf(const std::exception_ptr& failure);

}  // namespace Kivos::Services::Client
