#include "platform/nrbf/writer.h"

#include <QtEndian>

namespace Kivos::Platform::Nrbf {

Writer::Writer(std::int32_t rootId) {
  Record(RecordType::SerializedStreamHeader, rootId);
  Int32(-1);  // No remote-call headers.
  Int32(1);   // Version 1.0.
  Int32(0);
}

void Writer::Library(std::int32_t id, const QString& name) {
  Record(RecordType::BinaryLibrary, id);
  Text(name);
}

void Writer::BeginInstance(std::int32_t id, const ClassType& type) {
  if (const auto [declared, isNew] = declaredBy_.try_emplace(type.Name, id); !isNew) {
    Record(RecordType::ClassWithId, id);
    return Int32(declared->second);
  }
  Record(type.LibraryId ? RecordType::ClassWithMembersAndTypes : RecordType::SystemClassWithMembersAndTypes, id);
  Text(type.Name);
  Int32(static_cast<std::int32_t>(type.Members.size()));
  for (const MemberType& member : type.Members) Text(member.Name);
  for (const MemberType& member : type.Members) Byte(member.Type);
  for (const MemberType& member : type.Members) {
    if (member.Type == BinaryType::Primitive) Byte(PrimitiveType::Int32);
    if (member.Type == BinaryType::SystemClass || member.Type == BinaryType::Class) Text(member.ClassName);
    if (member.Type == BinaryType::Class) Int32(member.LibraryId);
  }
  if (type.LibraryId) Int32(type.LibraryId);
}

void Writer::BeginArray(std::int32_t id, std::int32_t length, const QString& systemClassName) {
  Record(RecordType::BinaryArray, id);
  Byte(0);   // A plain array,
  Int32(1);  // of one dimension.
  Int32(length);
  Byte(BinaryType::SystemClass);
  Text(systemClassName);
}

void Writer::Int32(std::int32_t value) {
  char bytes[4];
  qToLittleEndian(value, bytes);
  bytes_.append(bytes, 4);
}

void Writer::BoxedBoolean(bool value) {
  Byte(RecordType::MemberPrimitiveTyped);
  Byte(PrimitiveType::Boolean);
  Byte(value);
}

void Writer::String(std::int32_t id, const QString& text) {
  Record(RecordType::BinaryObjectString, id);
  Text(text);
}

void Writer::Reference(std::int32_t id) {
  Record(RecordType::MemberReference, id);
}

void Writer::Null() {
  Byte(RecordType::ObjectNull);
}

QByteArray Writer::Finish() {
  Byte(RecordType::MessageEnd);
  return std::move(bytes_);
}

void Writer::Record(RecordType type, std::int32_t id) {
  Byte(type);
  Int32(id);
}

void Writer::Text(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  qsizetype length = utf8.size();
  for (; length >= 0x80; length >>= 7) Byte(length | 0x80);
  Byte(length);
  bytes_ += utf8;
}

}  // namespace Kivos::Platform::Nrbf
