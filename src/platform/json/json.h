#pragma once

#include "platform/json/codec.h"

/// Records to JSON text and back. A record lists its fields with `KIVOS_FIELDS`; a field is a bool,
/// a number, a `Decimal`, a `QString`, an enumeration, another record, or an optional, list or
/// string-keyed map of those. Both forms write members in the listed order, ignore members that they
/// do not know, and leave a field at its default when its member is absent or null.
///
/// Reading throws `JsonError` for text that is not JSON and for a value of the wrong kind. Read into
/// `std::optional<T>` to get "nothing" rather than an error from a blank text.
namespace Kivos::Json {

namespace Detail {

template <class T>
T FromText(QAnyStringView text, Form form) {
  T result{};
  if (Optional<T> && text.toString().trimmed().isEmpty()) return result;
  const Value root = Value::Parse(text);
  if (Optional<T> && root.Type == Value::Kind::Null) return result;
  Codec<T>::Read(root, result, form);
  return result;
}

}  // namespace Detail

/// The field-name form, for content, settings and event payloads: enumerations are numbers, keys
/// match exactly, and there are no nulls (an empty optional is written as "", [] or 0).
template <class T>
QString ToFieldJson(const T& value, Layout layout = Layout::Compact) {
  return Write(value, Form::Fields).Dump(layout);
}

template <class T>
T FromFieldJson(QAnyStringView text) {
  return Detail::FromText<T>(text, Form::Fields);
}

/// The named-property form, for web services: an empty optional is null, an enumeration with a table
/// is text, and a key that matches no name exactly may match one in another letter case.
template <class T>
QString ToPropertyJson(const T& value, Layout layout = Layout::Compact) {
  return Write(value, Form::Properties).Dump(layout);
}

template <class T>
T FromPropertyJson(QAnyStringView text) {
  return Detail::FromText<T>(text, Form::Properties);
}

}  // namespace Kivos::Json
