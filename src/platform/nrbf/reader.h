#pragma once

#include <QByteArray>
#include <QStringList>
#include <cstdint>
#include <map>
#include <variant>
#include <vector>

namespace Kivos::Platform::Nrbf {

/// Points at the object of this id in the same message.
struct Reference {
  std::int32_t Id;
};

using Value = std::variant<std::monostate, bool, std::int32_t, Reference>;

/// An instance, an array or a string, as plain data. No type that a message names is ever constructed.
struct Object {
  enum class Kind { Instance, Array, String };

  Kind Is = Kind::Instance;
  /// An instance's class name, or a string's text.
  QString Text;
  QStringList MemberNames;
  /// An instance's members, or an array's items.
  std::vector<Value> Values;

  /// Throws `Error` if there is no such member.
  const Value& Member(const QString& name) const;
};

/// A whole message: its objects by id, and the one at the root.
struct Message {
  /// Reads up to the end record. Throws `Error` for bytes that are cut, malformed or use other records.
  /// Time and memory are bounded by the number of bytes.
  static Message Read(const QByteArray& bytes);

  /// The object that `value` refers to. Throws `Error` unless there is one of that kind.
  const Object& Follow(const Value& value, Object::Kind kind) const;

  Reference Root{};
  std::map<std::int32_t, Object> Objects;
};

}  // namespace Kivos::Platform::Nrbf
