/*
 * Checks which of two messages a user gets for a failure: no internet, or service unavailable.
 * Nested and std::make_exception_ptr build the failures, a table pairs each with its message, and
 * MessageFor rethrows it to obtain the text. The choice depends on the exception's type and on
 * what is nested in it, so the failures travel as exception pointers, which keep both.
 */
#include "ui/framework/popups/failure_message.h"

#include <gtest/gtest.h>

#include "backend/client/api_exception.h"
#include "platform/http/http_client.h"
#include "platform/http/web_request.h"
#include "platform/json/value.h"
#include "services/accounts/ruzodu_dervice.h"
#include "services/identity/exception.h"

namespace Kivos::Testing {
namespace {

using Services::AvatarLookupError;
using Services::Client::ApiException;

/// Throws `outer` with `inner` nested in it, and gives what a catch would see.
template <class Outer, class Inner>
std::exception_ptr Nested(Outer outer, Inner inner) {
  // std::throw_with_nested stores the exception being handled at that moment, so the outer one has
  // to be thrown from inside the handler of the inner one. The second handler catches the combined
  // object, and the pointer keeps it alive after the return.
  try {
    throw inner;
  } catch (...) {
    try {
      std::throw_with_nested(outer);
    } catch (...) {
      return std::current_exception();
    }
  }
}

QString MessageFor(const std::exception_ptr& failure) {
  try {
    // Catching by reference keeps the thrown type and the exception nested in it, both of which a
    // copy to std::exception would cut off.
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    return UI::FailureMessage(error);
  }
}

TEST(FailureMessage, NamesTheLostConnectionOnlyWhereNoAnswerCame) {
  // A connection error or time-out means no internet, also when nested in a lookup error or a
  // plain one. A sign that something answered, such as a status, a backend error or unreadable
  // JSON, means the service is unavailable. The same lookup error can thus give either message,
  // depending on its cause. A plain error with nothing nested falls back to no internet.
  const struct {
    const char* what;
    std::exception_ptr failure;
    const char* message;
  } kCases[] = {
      {"no answer", std::make_exception_ptr(Platform::HttpError("Connection closed")), UI::kNoInternetMessage},
      {"a time-out", std::make_exception_ptr(Platform::HttpTimeoutError("Timed out")), UI::kNoInternetMessage},
      {"a backend's error", std::make_exception_ptr(ApiException(500, "Internal")), UI::kServiceUnavailableMessage},
      {"an unreadable answer", std::make_exception_ptr(Json::JsonError("Not JSON")), UI::kServiceUnavailableMessage},
      {"a download's error status", Nested(Error("No catalogue"), Platform::HttpAnswerError("HTTP/1.1 500")),
       UI::kServiceUnavailableMessage},
      {"a lookup that the backend answered", std::make_exception_ptr(AvatarLookupError("No user")),
       UI::kServiceUnavailableMessage},
      {"a lookup that lost its connection", Nested(AvatarLookupError("Lost"), Platform::HttpError("Connection closed")),
       UI::kNoInternetMessage},
      {"a lookup that the backend refused", Nested(AvatarLookupError("Refused"), ApiException(502, "Bad gateway")),
       UI::kServiceUnavailableMessage},
      {"a lost connection under a plain error", Nested(Error("Wrapped"), Platform::HttpError("Connection closed")),
       UI::kNoInternetMessage},
      {"an identity provider that failed without refusing",
       Services::Identity::ServiceFailureException::For(500, "Internal Server Error", {}),
       UI::kServiceUnavailableMessage},
      {"an identity provider's failure under a plain error",
       Nested(Error("Wrapped"), Services::Identity::ServiceFailureException(
                                    "HTTP/1.1 504", std::make_exception_ptr(Platform::HttpAnswerError("504")))),
       UI::kServiceUnavailableMessage},
      {"an error that says neither", std::make_exception_ptr(Error("Something")), UI::kNoInternetMessage},
  };
  for (const auto& [what, failure, message] : kCases) EXPECT_EQ(MessageFor(failure), message) << what;
  try {
    std::rethrow_exception(Nested(AvatarLookupError("Lost"), Platform::HttpError("Connection closed")));
  } catch (const std::exception& error) {
    // What was really thrown is a library type derived from both the lookup error and
    // std::nested_exception, so the name must be taken from the class beneath that wrapper.
    EXPECT_EQ(TypeNameOf(error), "AvatarLookupError") << "the log names the class that was thrown";
  }
  EXPECT_TRUE(UI::IsFailureMessage(UI::kNoInternetMessage));
  EXPECT_TRUE(UI::IsFailureMessage(UI::kServiceUnavailableMessage));
  EXPECT_FALSE(UI::IsFailureMessage("An account with the given email already exists."));
}

}  // namespace
}  // namespace Kivos::Testing
