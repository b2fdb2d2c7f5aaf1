/*
 * Derives a record's readable text and hash from its one field list, choosing a branch by type at
 * compile time. The methods that the macro adds hand the record to `TextOf` or `HashOf`, which
 * visit the fields through `ForEachField` and call themselves for nested values. Equality is
 * memberwise, so it also covers members outside the list, while the hash sees only listed fields.
 */
#pragma once

#include <QHash>

#include "platform/json/json.h"

/// `KIVOS_FIELDS` for a named-property record, which also gets `ToJson` (indented), `ToString`,
/// equality and `GetHashCode` from the list. They are templates so that only their users compile them.
#define KIVOS_RECORD(Type, ...)                                                     \
  KIVOS_FIELDS(__VA_ARGS__)                                                         \
  static constexpr const char* kTypeName = #Type;                                   \
  template <class Self = Type>                                                      \
  QString ToJson() const {                                                          \
    return Kivos::Json::ToPropertyJson<Self>(*this, Kivos::Json::Layout::Indented); \
  }                                                                                 \
  template <class Self = Type>                                                      \
  QString ToString() const {                                                        \
    return Kivos::Json::TextOf<Self>(*this);                                        \
  }                                                                                 \
  template <class Self = Type>                                                      \
  std::int32_t GetHashCode() const {                                                \
    return static_cast<std::int32_t>(Kivos::Json::HashOf<Self>(*this));             \
  }                                                                                 \
  bool operator==(const Type&) const = default;

namespace Kivos::Json {

/// The text form, for people: a line for each field. A list shows its type and not its elements.
template <class T>
QString TextOf(const T& value) {
  if constexpr (Optional<T>) {
    return value ? TextOf(*value) : QString();
  } else if constexpr (Record<T>) {
    // The names stay as the field list spells them, whatever `kJsonStyle` says of the JSON keys.
    // They are split once for each record type.
    static const QStringList kNames = Detail::SplitNames(T::kFieldList, false);
    QString text = QString("class %1 {\n").arg(T::kTypeName);
    ForEachField(
        value, [&](qsizetype index, const auto& field) { text += "  " + kNames[index] + ": " + TextOf(field) + '\n'; });
    // A nested record's lines get no further indentation, and its final line break plus the one
    // its holder adds leave a blank line after it.
    return text + "}\n";
  } else if constexpr (List<T>) {
    using Item = T::value_type;
    if constexpr (Record<Item>) {
      return QString("List<%1>").arg(Item::kTypeName);
    } else {
      return std::is_enum_v<Item> ? "List<Enum>" : "List<String>";
    }
  } else if constexpr (TextEnum<T>) {
    const auto table = EnumTexts(value);
    // The value 2 reads entry 1. A 0 wraps round to a huge index, fails the bound below and prints
    // as its number.
    const std::size_t index = static_cast<std::size_t>(value) - 1;
    return index < table.size() ? table[index].Name : QString::number(static_cast<int>(value));
  } else if constexpr (std::same_as<T, Decimal>) {
    return value.ToLocalString();
  } else if constexpr (std::same_as<T, bool>) {
    return value ? "True" : "False";
  } else {
    return value;
  }
}

/// Starts from 41 and folds in each field that holds a value as `hash * 59 + HashOf(field)`.
template <class T>
std::uint32_t HashOf(const T& value) {
  if constexpr (Record<T> || List<T>) {
    std::uint32_t hash = 41;
    if constexpr (Record<T>) {
      ForEachField(value, [&](qsizetype /*index*/, const auto& field) {
        // Fields must be optionals here. An empty one leaves no trace, not even of its position:
        // of two integer fields, setting either one alone to 5 gives 41 * 59 + 5 = 2424.
        if (field) hash = hash * 59 + HashOf(*field);
      });
    } else {
      for (const auto& item : value) hash = hash * 59 + HashOf(item);
    }
    return hash;
  } else if constexpr (std::same_as<T, Decimal>) {
    // Decimals that compare equal hash alike, so records that differ only in a decimal's scale are
    // equal and share a hash.
    return static_cast<std::uint32_t>(value.GetHashCode());
  } else if constexpr (std::same_as<T, QString>) {
    return static_cast<std::uint32_t>(qHash(value));
  } else {
    return static_cast<std::uint32_t>(value);
  }
}

}  // namespace Kivos::Json
