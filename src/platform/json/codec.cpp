/*
 * Converts scalars to JSON values and back, and holds the plain helpers that the templates of the
 * header call for integers, enumerations, record keys and failures. A number stays text inside a
 * `Value`, so it is parsed only here, when its target type is known. Failures leave as
 * `JsonError`, and records add the member's key on the way out.
 */
#include "platform/json/codec.h"

#include <array>
#include <charconv>
#include <cmath>

namespace Kivos::Json {
namespace {

using Kind = Value::Kind;

/// A number that may have a fraction always shows one: 100 travels as 100.0.
Value Fractional(QString digits) {
  // An exponent is enough: 1e+20 stays as it is, since 1e+20.0 would be no number.
  if (!digits.contains('.') && !digits.contains('e')) digits += ".0";
  return {Kind::Number, digits};
}

[[noreturn]] void FailOutOfRange() {
  throw JsonError("The number is out of range.");
}

}  // namespace

template <Scalar T>
Value Codec<T>::Write(const T& value, Form /*form*/) {
  if constexpr (std::same_as<T, bool>) {
    return {Kind::Bool, value ? "true" : "false"};
  } else if constexpr (std::same_as<T, QString>) {
    return {Kind::String, value};
  } else if constexpr (std::same_as<T, Decimal>) {
    return Fractional(value.ToString());
  } else if constexpr (std::same_as<T, Value>) {
    return value;
  } else {
    // Must come first: `std::to_chars` would write "inf" or "nan", which JSON does not have.
    if (!std::isfinite(value)) throw JsonError("JSON cannot hold a number that is not finite.");
    // The shortest text that reads back as the same `T`; a double needs 24 characters at most.
    std::array<char, 32> digits{};
    const char* end = std::to_chars(digits.begin(), digits.end(), value).ptr;
    return Fractional(QString::fromLatin1(digits.data(), end - digits.data()));
  }
}

template <Scalar T>
void Codec<T>::Read(const Value& value, T& target, Form /*form*/) {
  if constexpr (std::same_as<T, bool>) {
    target = value.TextOf(Kind::Bool) == "true";
  } else if constexpr (std::same_as<T, QString>) {
    target = value.TextOf(Kind::String);
  } else if constexpr (std::same_as<T, Decimal>) {
    const std::optional<Decimal> number = Decimal::Parse(value.TextOf(Kind::Number));
    if (!number) FailOutOfRange();
    target = *number;
  } else if constexpr (std::same_as<T, Value>) {
    target = value;
  } else {
    const auto number = static_cast<T>(value.TextOf(Kind::Number).toDouble());
    // Checked after the cast, so that 1e39 fails for a float though a double holds it.
    if (!std::isfinite(number)) FailOutOfRange();
    target = number;
  }
}

// The bodies are in this file, so a type added to `Scalar` needs its line here or will not link.
template struct Codec<bool>;
template struct Codec<float>;
template struct Codec<double>;
template struct Codec<QString>;
template struct Codec<Decimal>;
template struct Codec<Value>;

namespace Detail {

QStringList SplitNames(const char* list, bool camelCase) {
  QStringList names = QString(list).remove(' ').split(',', Qt::SkipEmptyParts);
  if (camelCase) {
    // Empty parts were skipped, so `name[0]` exists. Only the first letter changes: UserId becomes
    // userId.
    for (QString& name : names) name[0] = name[0].toLower();
  }
  return names;
}

qint64 ReadInteger(const Value& value, qint64 min, qint64 max) {
  bool exact = false;
  qint64 number = value.TextOf(Kind::Number).toLongLong(&exact);
  if (!exact) {
    // Some writers spell 2 as 2.0.
    const double real = value.Text.toDouble();
    // Beyond 2^53 a double skips whole numbers. 1e20 fails here, 2.5 on the next line.
    if (std::abs(real) > 0x1p53) FailOutOfRange();
    if (real != std::trunc(real)) throw JsonError("Expected a whole number.");
    number = static_cast<qint64>(real);
  }
  if (number < min || number > max) FailOutOfRange();
  return number;
}

Value WriteEnumText(int number, std::span<const EnumText> table) {
  // Entry 0 of the table belongs to number 1. With three entries, 2 gives `table[1]`, while 0 and
  // 4 travel as numbers.
  if (number < 1 || number > std::ssize(table)) return {Kind::Number, QString::number(number)};
  return {Kind::String, table[static_cast<std::size_t>(number - 1)].Wire};
}

int ReadEnumText(const Value& value, std::span<const EnumText> table) {
  if (value.Type != Kind::Number) value.Expect(Kind::String);
  bool isNumber = false;
  // A number, bare or quoted, is taken even beyond the table, as `WriteEnumText` writes such
  // values.
  if (const int number = value.Text.toInt(&isNumber); isNumber) return number;
  // The whole table is tried exactly first, so entries that differ only in case stay distinct.
  for (const Qt::CaseSensitivity sensitivity : {Qt::CaseSensitive, Qt::CaseInsensitive}) {
    for (int number = 1; const EnumText& entry : table) {
      if (value.Text.compare(entry.Wire, sensitivity) == 0 || value.Text.compare(entry.Name, sensitivity) == 0)
        return number;
      ++number;
    }
  }
  throw JsonError("The value is none of the enumeration's.");
}

qsizetype IndexOfKey(const QStringList& keys, const QString& key, Form form) {
  const qsizetype exact = keys.indexOf(key);
  // Only `Form::Properties` goes on to ignore case, and an exact match still wins.
  if (exact >= 0 || form == Form::Fields) return exact;
  for (qsizetype index = 0; index < keys.size(); ++index) {
    if (keys[index].compare(key, Qt::CaseInsensitive) == 0) return index;
  }
  return -1;
}

void FailInMember(const QString& key, const JsonError& error) {
  // Each enclosing record puts its key in front, so nested failures read as a path: "outer: inner:
  // reason".
  throw JsonError(key + ": " + MessageOf(error));
}

}  // namespace Detail
}  // namespace Kivos::Json
