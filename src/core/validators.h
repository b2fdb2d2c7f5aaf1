#pragma once

#include <QString>

/// The input rules of the account screens.
namespace Kivos::Validators {

/// One at sign, no white space, and a domain with a dot inside it. An international domain counts in its ASCII form.
bool IsValidEmail(const QString& email);

/// A number such as "+1 555 555 5555", "(555) 555-5555" or "555-555-5555 x123".
bool IsPhoneNumberValid(const QString& phone);

/// Eight UTF-16 code units or more.
bool IsPasswordLongEnough(const QString& password);

/// At least one decimal digit, in any script.
bool IsPasswordHasNumbers(const QString& password);

}  // namespace Kivos::Validators
