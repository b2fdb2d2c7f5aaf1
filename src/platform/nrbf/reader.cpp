/*
 * Decodes a binary message into plain objects stored by id. `Message::Read` runs a `Reader` over
 * the bytes, which checks the header and then takes record after record until the end record,
 * recursing where a member or an item is itself a record. Objects hold references rather than each
 * other, and `Follow` resolves these once reading is done. The reads consume one shared view, so
 * their order is the format's order and cannot be changed.
 */
#include "platform/nrbf/reader.h"

#include <QtEndian>
#include <optional>

#include "platform/error.h"
#include "platform/nrbf/format.h"

namespace Kivos::Platform::Nrbf {
namespace {

// Top-level records have depth 0, so nine levels pass. References are stored, not followed, so
// circles among objects add no depth.
constexpr int kMaxDepth = 8;
constexpr int kMaxMembers = 16;

void Require(bool condition, const char* problem) {
  if (!condition) throw Error(QString("Invalid binary object data: ") + problem);
}

/// Turns the bytes into objects front to back, one record at a time.
class Reader {
 public:
  explicit Reader(const QByteArray& bytes) : rest_(bytes) {}

  Message ReadMessage() {
    Require(Next<RecordType>() == RecordType::SerializedStreamHeader, "no header");
    message_.Root = {Int32()};
    Int32();  // The id of a remote call's headers.
    Require(Int32() == 1 && Int32() == 0, "unknown version");
    // Bytes after the end record are ignored. The returned values are dropped, as `Record` has
    // already stored the objects by id.
    for (RecordType type = NextRecordType(); type != RecordType::MessageEnd; type = NextRecordType()) Record(type, 0);
    return std::move(message_);
  }

 private:
  /// A member of a primitive type is written bare; every other one is a record.
  using Storage = std::optional<PrimitiveType>;

  /// What a class record declares, kept for the instances that only name it.
  struct Layout {
    QString className;
    QStringList memberNames;
    std::vector<Storage> storage;
  };

  // The other reads take their bytes through here, so this one check keeps them within the input.
  QByteArrayView Take(qsizetype count) {
    Require(count >= 0 && count <= rest_.size(), "it ends too early");
    const QByteArrayView taken = rest_.first(count);
    rest_ = rest_.sliced(count);
    return taken;
  }

  template <class Byte = std::uint8_t>
  Byte Next() {
    return static_cast<Byte>(Take(1).front());
  }

  std::int32_t Int32() { return qFromLittleEndian<std::int32_t>(Take(4).data()); }

  QString String() {
    qsizetype length = 0;
    // The length comes in groups of seven bits, lowest first, and a set top bit means that more
    // follow: 0xAC 0x02 is 44 + (2 << 7) = 300.
    for (int shift = 0;; shift += 7) {
      Require(shift <= 28, "a string is too long");
      const std::uint8_t byte = Next();
      length |= qsizetype{byte & 0x7F} << shift;
      if (byte < 0x80) return QString::fromUtf8(Take(length));
    }
  }

  Value Primitive(PrimitiveType type) {
    if (type == PrimitiveType::Boolean) return Next() != 0;
    Require(type == PrimitiveType::Int32, "unsupported primitive type");
    return Int32();
  }

  /// Library records may precede any other, and only name what class names already tell.
  RecordType NextRecordType() {
    while (true) {
      const auto type = Next<RecordType>();
      if (type != RecordType::BinaryLibrary) return type;
      Int32();
      String();
    }
  }

  // Details must be consumed even where they are not kept, or the next read starts at the wrong
  // byte.
  Storage TypeDetails(BinaryType type) {
    Require(type <= BinaryType::Class, "unsupported member type");
    if (type == BinaryType::Primitive) return Next<PrimitiveType>();
    if (type == BinaryType::SystemClass || type == BinaryType::Class) String();
    if (type == BinaryType::Class) Int32();
    return std::nullopt;
  }

  Value Slot(Storage storage, int depth) { return storage ? Primitive(*storage) : Record(NextRecordType(), depth + 1); }

  Value Record(RecordType type, int depth) {
    Require(depth <= kMaxDepth, "it is nested too deeply");
    if (type == RecordType::ObjectNull) return {};
    if (type == RecordType::MemberPrimitiveTyped) return Primitive(Next<PrimitiveType>());

    const std::int32_t id = Int32();
    if (type != RecordType::MemberReference) {
      // The body is read before its object is stored, so nested objects enter the map first. A
      // reference is not checked here and may name a later object; `Follow` looks it up.
      Require(message_.Objects.emplace(id, Body(type, id, depth)).second, "an id is used twice");
    }
    return Reference{id};
  }

  Object Body(RecordType type, std::int32_t id, int depth) {
    switch (type) {
      case RecordType::BinaryObjectString:
        return {.Is = Object::Kind::String, .Text = String()};
      case RecordType::BinaryArray:
        return Array(depth);
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes:
        // The layout is registered before the members are read, so a member can already be an
        // instance of the same class, as in a linked list.
        return Instance(layouts_[id] = ReadLayout(type), depth);
      default: {
        Require(type == RecordType::ClassWithId, "unsupported record");
        const auto layout = layouts_.find(Int32());
        Require(layout != layouts_.end(), "an instance of an undeclared class");
        return Instance(layout->second, depth);
      }
    }
  }

  Layout ReadLayout(RecordType type) {
    Layout layout{.className = String()};
    const std::int32_t count = Int32();
    Require(count >= 0 && count <= kMaxMembers, "too many members");
    for (int i = 0; i < count; ++i) layout.memberNames << String();
    // The type bytes stand together, and their details follow in the same order. With types 1 and
    // 0 and the detail 8, the first member is a record and the second a bare 32-bit integer.
    for (const char memberType : Take(count))
      layout.storage.push_back(TypeDetails(static_cast<BinaryType>(memberType)));
    if (type == RecordType::ClassWithMembersAndTypes) Int32();  // Its library.
    return layout;
  }

  // The layout is a copy, because a malformed member could declare its id anew.
  Object Instance(Layout layout, int depth) {
    Object instance{.Text = layout.className, .MemberNames = layout.memberNames};
    for (const Storage storage : layout.storage) instance.Values.push_back(Slot(storage, depth));
    return instance;
  }

  Object Array(int depth) {
    Require(Next() == 0 && Int32() == 1, "an array is not one-dimensional");
    const std::int32_t length = Int32();
    // An item takes at least one byte, so a longer array cannot fit and is refused before any item
    // is stored.
    Require(length >= 0 && length <= rest_.size(), "an array is too long");
    const Storage storage = TypeDetails(Next<BinaryType>());
    Object array{.Is = Object::Kind::Array};
    for (int i = 0; i < length; ++i) array.Values.push_back(Slot(storage, depth));
    return array;
  }

  QByteArrayView rest_;
  Message message_;
  std::map<std::int32_t, Layout> layouts_;
};

}  // namespace

const Value& Object::Member(const QString& name) const {
  const qsizetype index = MemberNames.indexOf(name);
  Require(index >= 0, "a member is missing");
  // The reader adds one value for each name, in the same order, so one index serves both lists.
  return Values[index];
}

Message Message::Read(const QByteArray& bytes) {
  return Reader(bytes).ReadMessage();
}

const Object& Message::Follow(const Value& value, Object::Kind kind) const {
  const auto* reference = std::get_if<Reference>(&value);
  // A null or bare value ends up at the end iterator, and so fails with the same error as an
  // unknown id.
  const auto object = reference ? Objects.find(reference->Id) : Objects.end();
  Require(object != Objects.end() && object->second.Is == kind, "a value is of the wrong kind");
  return object->second;
}

}  // namespace Kivos::Platform::Nrbf
