#include "core/validators.h"

#include <QRegularExpression>
#include <QUrl>
#include <algorithm>

namespace Kivos::Validators {
namespace {

// The matcher has no time-out, so a bound on its steps takes that place. A match that exceeds it fails.
QRegularExpression Pattern(const QString& pattern) {
  return QRegularExpression("(*LIMIT_MATCH=1000000)" + pattern,
                            QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
}

}  // namespace

bool IsValidEmail(const QString& email) {
  static const QRegularExpression kAddress = Pattern(R"(^[^@\s]+@[^@\s]+\.[^@\s]+$)");
  const qsizetype at = email.indexOf('@');
  if (at < 0) return false;
  const QByteArray domain = QUrl::toAce(email.mid(at + 1));  // Empty if it cannot be converted.
  return kAddress.match(email.left(at + 1) + QString::fromLatin1(domain)).hasMatch();
}

bool IsPhoneNumberValid(const QString& phone) {
  static const QRegularExpression kNumber = Pattern(
      R"(^((\+\d{1,3}(-| )?\(?\d\)?(-| )?\d{1,5})|(\(?\d{2,6}\)?))(-| )?(\d{3,4})(-| )?(\d{4})(( x| ext)\d{1,5}){0,1}$)");
  return kNumber.match(phone).hasMatch();
}

bool IsPasswordLongEnough(const QString& password) {
  return password.size() > 7;
}

bool IsPasswordHasNumbers(const QString& password) {
  return std::ranges::any_of(password, [](QChar c) { return c.isDigit(); });
}

}  // namespace Kivos::Validators
