/*
 * Chooses at compile time, by concepts, how a C++ type becomes a JSON `Value` and how it is read
 * back. `Write` and `Read` are the way in; the codecs of optionals, lists, maps and records call
 * them again for what they hold and pass the `Form` down unchanged. `Read` deals with null before
 * it reaches a codec, so nested values must go through it and not straight to `Codec`. The
 * concepts must not overlap for a type, or its specialisation becomes ambiguous.
 */
#pragma once

#include <concepts>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/json/decimal.h"
#include "platform/json/fields.h"
#include "platform/json/value.h"

namespace Kivos::Json {

/// The two ways in which records travel; "platform/json/json.h" describes them.
enum class Form : std::uint8_t { Fields, Properties };

/// Maps one type to JSON and back. For a type of your own, specialise it with
/// `static Value Write(const T&, Form)` and `static void Read(const Value&, T&, Form)`.
template <class T>
struct Codec;

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;

/// Pairs of a text and a value, written as an object: a `std::map`, or a vector of pairs to keep an order.
template <class T>
concept Map =
    std::same_as<std::remove_const_t<typename T::value_type::first_type>, QString> && requires(T map) { map.end(); };

// A vector of pairs keyed by `QString` also has `push_back`, and so has `QString` itself; without
// the exclusions both would match two codecs.
template <class T>
concept List = !Map<T> && !std::same_as<T, QString> && requires(T list, T::value_type item) { list.push_back(item); };

template <class T>
Value Write(const T& value, Form form) {
  return Codec<T>::Write(value, form);
}

/// A null leaves `target` as it is.
template <class T>
void Read(const Value& value, T& target, Form form) {
  if (value.Type != Value::Kind::Null) Codec<T>::Read(value, target, form);
}

namespace Detail {

qint64 ReadInteger(const Value& value, qint64 min, qint64 max);
Value WriteEnumText(int number, std::span<const EnumText> table);
int ReadEnumText(const Value& value, std::span<const EnumText> table);
/// The place of `key` among `keys`, or -1.
qsizetype IndexOfKey(const QStringList& keys, const QString& key, Form form);
[[noreturn]] void FailInMember(const QString& key, const JsonError& error);

// Looks through optionals and lists to any depth, but not into maps or records: an optional list
// of enums counts, a map to enums does not.
template <class T>
constexpr bool HoldsEnum() {
  if constexpr (Optional<T> || List<T>) {
    return HoldsEnum<typename T::value_type>();
  } else {
    return std::is_enum_v<T>;
  }
}

}  // namespace Detail

template <class T>
concept Scalar = std::same_as<T, bool> || std::same_as<T, float> || std::same_as<T, double> ||
                 std::same_as<T, QString> || std::same_as<T, Decimal> || std::same_as<T, Value>;

template <Scalar T>
struct Codec<T> {
  static Value Write(const T& value, Form form);
  static void Read(const Value& value, T& target, Form form);
};

// `bool` is integral too, so `Scalar` types have to be excluded here.
template <std::integral T>
  requires(!Scalar<T>)
struct Codec<T> {
  static Value Write(T value, Form /*form*/) { return {Value::Kind::Number, QString::number(value)}; }
  static void Read(const Value& value, T& target, Form /*form*/) {
    using Widest = std::conditional_t<sizeof(T) == sizeof(qint64), qint64, T>;
    // `ReadInteger` takes its bounds as `qint64`. The largest `quint64` would not fit, so for that
    // type the upper bound is 2^63 - 1; narrower types use their own limits.
    target =
        static_cast<T>(Detail::ReadInteger(value, std::numeric_limits<T>::min(), std::numeric_limits<Widest>::max()));
  }
};

template <class T>
  requires std::is_enum_v<T>
struct Codec<T> {
  using Number = std::underlying_type_t<T>;

  static Value Write(T value, Form form) {
    if constexpr (TextEnum<T>) {
      if (form == Form::Properties) return Detail::WriteEnumText(static_cast<int>(value), EnumTexts(value));
    }
    return Json::Write(static_cast<Number>(value), form);
  }
  static void Read(const Value& value, T& target, Form form) {
    if constexpr (TextEnum<T>) {
      if (form == Form::Properties) {
        target = static_cast<T>(Detail::ReadEnumText(value, EnumTexts(target)));
        return;
      }
    }
    // The range checked is that of the underlying type, not the enumerators: with an 8-bit
    // unsigned one, 300 fails, but 7 is accepted even if no enumerator has that value.
    Number number{};
    Json::Read(value, number, form);
    target = static_cast<T>(number);
  }
};

template <class T>
struct Codec<std::optional<T>> {
  static Value Write(const std::optional<T>& value, Form form) {
    if (value) return Json::Write(*value, form);
    // `Form::Fields` does not keep emptiness: an empty `std::optional<int>` goes out as 0 and is
    // read back as a set 0.
    return form == Form::Fields ? Json::Write(T{}, form) : Value{};
  }
  static void Read(const Value& value, std::optional<T>& target, Form form) {
    // An empty text for such an enumeration counts as no value and, like null, leaves the target
    // alone, even one that already holds something.
    if (TextEnum<T> && value.Type == Value::Kind::String && value.Text.isEmpty()) return;
    // Read into a fresh item: members absent from a record get their defaults, not the target's
    // old values, and a failure leaves the target unchanged.
    T item{};
    Json::Read(value, item, form);
    target = std::move(item);
  }
};

template <List T>
struct Codec<T> {
  static Value Write(const T& list, Form form) {
    Value array{Value::Kind::Array};
    for (const auto& item : list) array.Items.push_back(Json::Write<typename T::value_type>(item, form));
    return array;
  }
  static void Read(const Value& value, T& list, Form form) {
    value.Expect(Value::Kind::Array);
    list.clear();
    for (const Value& element : value.Items) {
      typename T::value_type item{};
      // A null element leaves `item` at its default, so the places are kept: [1, null, 3] gives 1,
      // 0, 3 in a list of integers.
      Json::Read(element, item, form);
      list.push_back(std::move(item));
    }
  }
};

template <Map T>
struct Codec<T> {
  static Value Write(const T& map, Form form) {
    Value object{Value::Kind::Object};
    for (const auto& [key, item] : map) object.AddMember(key, Json::Write(item, form));
    return object;
  }
  static void Read(const Value& value, T& map, Form form) {
    value.Expect(Value::Kind::Object);
    map.clear();
    for (const Value& member : value.Items) {
      typename T::value_type::second_type item{};
      Json::Read(member, item, form);
      // This form of `insert` suits a map and a vector alike. Of a repeated key, a `std::map`
      // keeps the first value, a vector of pairs keeps both.
      map.insert(map.end(), {member.Key, std::move(item)});
    }
  }
};

template <Record T>
struct Codec<T> {
  static Value Write(const T& record, Form form) {
    Value object{Value::Kind::Object};
    // Two passes over the fields: with `EnumsFirst` the first writes those that hold enums and the
    // second the rest, each in declared order. Without it the first pass writes nothing.
    for (const bool leading : {true, false}) {
      ForEachField(record, [&]<class Field>(qsizetype index, const Field& field) {
        if (leading != (StyleOf<T>().EnumsFirst && Detail::HoldsEnum<Field>())) return;
        Value member = Json::Write(field, form);
        // Judged by the written value, so a `Value` field that itself holds null is left out too.
        if (member.Type == Value::Kind::Null && StyleOf<T>().OmitNulls) return;
        object.AddMember(KeysOf<T>()[index], std::move(member));
      });
    }
    return object;
  }
  static void Read(const Value& value, T& record, Form form) {
    value.Expect(Value::Kind::Object);
    // The members lead, not the fields: a field without a member keeps its value, an unknown key
    // matches no field, and a repeated key is read over the earlier one.
    for (const Value& member : value.Items) {
      const qsizetype wanted = Detail::IndexOfKey(KeysOf<T>(), member.Key, form);
      try {
        // Fields differ in type, so one cannot be picked by index at run time; all are visited and
        // the one wanted is read.
        ForEachField(record, [&](qsizetype index, auto& field) {
          if (index == wanted) Json::Read(member, field, form);
        });
      } catch (const JsonError& error) {
        Detail::FailInMember(member.Key, error);
      }
    }
  }
};

}  // namespace Kivos::Json
