#pragma once

#include <QStringList>
#include <span>
#include <tuple>

/// Lists a record's fields, once, in the order in which they are written. Put it in the public part
/// of the class; members that it does not name are neither written nor read.
///
///     struct Colour {
///       float r = 0, g = 0, b = 0, a = 1;
///       KIVOS_FIELDS(r, g, b, a)
///     };
#define KIVOS_FIELDS(...)                                 \
  static constexpr const char* kFieldList = #__VA_ARGS__; \
  auto Fields() {                                         \
    return std::tie(__VA_ARGS__);                         \
  }                                                       \
  auto Fields() const {                                   \
    return std::tie(__VA_ARGS__);                         \
  }

namespace Kivos::Json {

template <class T>
concept Record = requires { T::kFieldList; };

/// How a record departs from the defaults. It declares `static constexpr Json::Style kJsonStyle{…}`.
struct Style {
  bool CamelCase = false;      ///< A key is the field's name with a lower-case first letter.
  bool OmitNulls = false;      ///< Empty optionals are left out instead of written as null.
  bool EnumsFirst = false;     ///< Enumerations and lists of them are written ahead of the other fields.
  const char* Keys = nullptr;  ///< Every key, separated by commas, where keys do not follow from names.
};

/// One value of an enumeration that travels as text. The enumeration offers its table, whose values
/// count from 1, through a function that argument-dependent lookup finds:
/// `std::span<const Json::EnumText> EnumTexts(TheEnum)`.
struct EnumText {
  const char* Name;
  const char* Wire;
};

template <class T>
concept TextEnum = requires(T value) { EnumTexts(value); };

namespace Detail {
QStringList SplitNames(const char* list, bool camelCase);
}

template <Record T>
constexpr Style StyleOf() {
  if constexpr (requires { T::kJsonStyle; }) {
    return T::kJsonStyle;
  } else {
    return {};
  }
}

template <Record T>
const QStringList& KeysOf() {
  constexpr Style kStyle = StyleOf<T>();
  static const QStringList kKeys = Detail::SplitNames(kStyle.Keys ? kStyle.Keys : T::kFieldList, kStyle.CamelCase);
  return kKeys;
}

/// Calls `visit(index, field)` for each field, in the listed order.
template <class T, class Visitor>
void ForEachField(T& record, const Visitor& visit) {
  std::apply(
      [&](auto&... fields) {
        [[maybe_unused]] qsizetype index = 0;
        (visit(index++, fields), ...);
      },
      record.Fields());
}

}  // namespace Kivos::Json
