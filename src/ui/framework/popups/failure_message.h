#pragma once

#include <QString>
#include <exception>

namespace Kivos::UI {

/// What a toast says when a request got no answer.
inline constexpr auto kNoInternetMessage = "No Internet connection!";
/// What it says when a server answered, but with an error of its own or with nothing that can be read.
inline constexpr auto kServiceUnavailableMessage = "Service unavailable, please try again!";

/// The text for a request that failed outright, chosen from the error and the causes nested in it: a lost connection
/// anywhere among them means no answer, an answer that the backend refused, that refused nothing but failed, or that
/// could not be read means the service, and an error that says neither is taken for a lost connection.
QString FailureMessage(const std::exception& failure);

/// True for the texts that `FailureMessage` gives: nothing was refused, and the same request may simply be tried again.
bool IsFailureMessage(const QString& text);

}  // namespace Kivos::UI
