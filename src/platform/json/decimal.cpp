/*
 * Implements a decimal number as a sign, a mantissa of up to 96 bits and a scale, the count of
 * places after the point, from 0 to 28. Parsing brings text into these limits by rounding, and the
 * other methods rely on them to stay within 128-bit arithmetic. The scale is kept as given, so 1.5
 * and 1.50 print differently; comparing and hashing must therefore look past trailing zeros.
 */
#include "platform/json/decimal.h"

#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <limits>

namespace Kivos {
namespace {

constexpr int kMaxScale = 28;
constexpr qsizetype kMaxDigits = 29;
constexpr __uint128_t kMaxMantissa = (__uint128_t{1} << 96U) - 1;

__uint128_t PowerOfTen(int exponent) {
  __uint128_t power = 1;
  while (exponent-- > 0) power *= 10;
  return power;
}

/// The number made of the first `kept` digits, rounded half to even by the others.
__uint128_t Rounded(const QString& digits, qsizetype kept) {
  // Even the first digit lies below half of the last place kept, so the result is zero.
  if (kept < 0) return 0;
  __uint128_t value = 0;
  for (qsizetype i = 0; i < kept; ++i) {
    // Places beyond the given digits count as zeros, which is how a positive exponent is filled
    // up.
    value = value * 10 + (i < digits.size() ? static_cast<unsigned>(digits[i].digitValue()) : 0);
  }
  if (kept >= digits.size()) return value;
  const bool more = std::any_of(digits.begin() + kept + 1, digits.end(), [](QChar digit) { return digit != '0'; });
  // 25 kept to one digit gives 2, 35 gives 4, and 251 gives 3 because `more` is set.
  const bool up = digits[kept] > '5' || (digits[kept] == '5' && (more || value % 2 == 1));
  return value + (up ? 1 : 0);
}

}  // namespace

Decimal::Decimal(std::int64_t value)
    : mantissa_(static_cast<__uint128_t>(value < 0 ? -__int128_t{value} : value)), negative_(value < 0) {}

std::optional<Decimal> Decimal::Parse(const QString& text) {
  // The groups are sign, whole part without leading zeros, fraction and exponent. A digit must
  // come before the point, and nine exponent digits always fit an `int`.
  static const QRegularExpression kNumber(R"(\A(-?)(?=[0-9])0*+([0-9]*+)(?:\.([0-9]++))?(?:[eE]([+-]?[0-9]{1,9}))?\z)");
  const QRegularExpressionMatch match = kNumber.match(text);
  if (!match.hasMatch()) return std::nullopt;

  QString digits = match.captured(2) + match.captured(3);
  digits.remove(
      0, std::ranges::find_if(std::as_const(digits), [](QChar digit) { return digit != '0'; }) - digits.cbegin());
  // Negative when the exponent outweighs the fraction: 1.5e3 has digits 15 and scale -2, so at
  // scale 0 four digits are kept, giving 1500.
  const qsizetype givenScale = match.capturedLength(3) - match.captured(4).toInt();

  // Give up places after the point until the rest fits.
  for (qsizetype scale = std::clamp<qsizetype>(givenScale, 0, kMaxScale); scale >= 0; --scale) {
    const qsizetype kept = digits.isEmpty() ? 0 : digits.size() - givenScale + scale;
    // Must precede `Rounded`: 29 digits fit 128 bits, but many more would overflow.
    if (kept > kMaxDigits) continue;
    Decimal result;
    result.mantissa_ = Rounded(digits, kept);
    result.scale_ = static_cast<int>(scale);
    // Zero never carries a minus, which the comparison of signs in `<=>` relies on.
    result.negative_ = match.capturedLength(1) > 0 && result.mantissa_ != 0;
    // 29 digits can still exceed 96 bits. The next try rounds the original digits again, so
    // nothing is rounded twice.
    if (result.mantissa_ <= kMaxMantissa) return result;
  }
  return std::nullopt;
}

QString Decimal::ToString() const {
  QString text;
  // Runs until a digit stands before the point: mantissa 5 with scale 2 gives 005, then 0.05.
  for (__uint128_t rest = mantissa_; rest != 0 || text.size() <= scale_; rest /= 10) {
    text.prepend(QChar('0' + static_cast<int>(rest % 10)));
  }
  if (scale_ > 0) text.insert(text.size() - scale_, '.');
  return negative_ ? '-' + text : text;
}

QString Decimal::ToLocalString() const {
  return ToString().replace('.', QLocale().decimalPoint());
}

double Decimal::ToDouble() const {
  return ToString().toDouble();
}

int Decimal::ToInt() const {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(ToInt64(), Limits::min(), Limits::max()));
}

std::int64_t Decimal::ToInt64() const {
  using Limits = std::numeric_limits<std::int64_t>;
  // The division drops the fraction, so -2.7 becomes -2; what does not fit ends at the nearest
  // limit.
  const auto whole = static_cast<__int128_t>(mantissa_ / PowerOfTen(scale_));
  return static_cast<std::int64_t>(std::clamp<__int128_t>(negative_ ? -whole : whole, Limits::min(), Limits::max()));
}

std::int32_t Decimal::GetHashCode() const {
  Decimal shortest = *this;
  // 1.5 and 1.50 compare as equivalent, so they must hash alike.
  for (; shortest.scale_ > 0 && shortest.mantissa_ % 10 == 0; --shortest.scale_) shortest.mantissa_ /= 10;
  return static_cast<std::int32_t>(qHash(shortest.ToString()));
}

std::weak_ordering Decimal::operator<=>(const Decimal& other) const {
  if (negative_ != other.negative_) return other.negative_ <=> negative_;
  // Whole and fraction apart: brought to one scale together, they would not fit 128 bits.
  const auto magnitude = [](const Decimal& value) {
    const __uint128_t unit = PowerOfTen(value.scale_);
    // The fraction is brought to 28 places: 1.5 and 1.50 both give 1 and 5 times 10^27.
    return std::pair(value.mantissa_ / unit, value.mantissa_ % unit * PowerOfTen(kMaxScale - value.scale_));
  };
  return negative_ ? magnitude(other) <=> magnitude(*this) : magnitude(*this) <=> magnitude(other);
}

}  // namespace Kivos
