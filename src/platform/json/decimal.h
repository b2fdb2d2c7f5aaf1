#pragma once

#include <QString>
#include <compare>
#include <cstdint>
#include <optional>

namespace Kivos {

/// A signed 96-bit integer divided by a power of ten from 0 to 28. It compares by value (1.0 equals
/// 1.00) and prints with the scale that it was given.
class Decimal {
 public:
  Decimal() = default;
  Decimal(std::int64_t value);  // NOLINT(google-explicit-constructor): every integer is a decimal.

  /// Reads a number in JSON's notation, rounding half to even the digits that do not fit after the
  /// point. Empty when the text is no number or is out of range.
  static std::optional<Decimal> Parse(const QString& text);

  /// The stored digits with "." as the separator and no exponent.
  QString ToString() const;
  /// The same digits with the device's decimal separator.
  QString ToLocalString() const;
  double ToDouble() const;
  /// Drops the fraction; a value beyond the range of `int` gives the nearest end of it.
  int ToInt() const;
  /// The same, within 64 bits.
  std::int64_t ToInt64() const;
  /// Equal for equal values, whatever their scale.
  std::int32_t GetHashCode() const;

  std::weak_ordering operator<=>(const Decimal& other) const;
  bool operator==(const Decimal& other) const { return std::is_eq(*this <=> other); }

 private:
  __uint128_t mantissa_ = 0;
  int scale_ = 0;
  bool negative_ = false;  // Never set for zero.
};

}  // namespace Kivos
