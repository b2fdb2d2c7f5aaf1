#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <map>
#include <vector>

#include "platform/nrbf/format.h"

namespace Kivos::Platform::Nrbf {

/// One member of a class, as its class record declares it.
struct MemberType {
  QString Name;
  BinaryType Type;
  /// For the two class types.
  QString ClassName;
  /// For `BinaryType::Class`.
  std::int32_t LibraryId = 0;
};

/// A class as its first instance declares it; later instances only refer to that one.
struct ClassType {
  QString Name;
  /// A primitive member is a 32-bit integer.
  std::vector<MemberType> Members;
  /// Zero for a class of the system library.
  std::int32_t LibraryId = 0;
};

/// Writes a message record by record. The caller numbers the objects, and follows each `Begin…` with the values of
/// the members or items, in order.
class Writer {
 public:
  explicit Writer(std::int32_t rootId);

  void Library(std::int32_t id, const QString& name);
  void BeginInstance(std::int32_t id, const ClassType& type);
  void BeginArray(std::int32_t id, std::int32_t length, const QString& systemClassName);

  /// The value of a primitive member.
  void Int32(std::int32_t value);
  void BoxedBoolean(bool value);
  void String(std::int32_t id, const QString& text);
  void Reference(std::int32_t id);
  void Null();

  /// Ends the message and returns it.
  QByteArray Finish();

 private:
  template <class Code>
  void Byte(Code code) {
    bytes_ += static_cast<char>(code);
  }
  void Record(RecordType type, std::int32_t id);
  void Text(const QString& text);

  QByteArray bytes_;
  /// For each class, the instance that declared it.
  std::map<QString, std::int32_t> declaredBy_;
};

}  // namespace Kivos::Platform::Nrbf
