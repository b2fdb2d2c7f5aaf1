/*
 * Turns the permanent states into an MS-NRBF message and back. Writing goes in a fixed order: the
 * dictionary, its comparer, the array of pairs with a reference in place of each state, and then
 * the state objects themselves. Reading starts at the root, follows the references, checks the
 * type names on the way and hands the entries to StateDictionary::Restored. The type names and
 * member names are part of the format, and both directions share the constants for them.
 */
#include "core/state/state_file.h"

#include <bit>

#include "platform/error.h"
#include "platform/nrbf/reader.h"
#include "platform/nrbf/writer.h"

namespace Kivos::Core {
namespace {

using namespace Platform::Nrbf;
using Kind = Object::Kind;

const QString kLibrary = "Kivos, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
const QString kState = "Kivos.States.State";
const QString kString = "[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]";
// The number after the backquote counts the type arguments. The string is built from the constants
// above at start-up, so they must stay defined before it.
const QString kKeyAndValue = "`2[" + kString + ",[" + kState + ", " + kLibrary + "]]";
const QString kDictionary = "System.Collections.Generic.Dictionary";
const QString kPair = "System.Collections.Generic.KeyValuePair" + kKeyAndValue;
const QString kComparer = "System.Collections.Generic.GenericEqualityComparer`1[" + kString + "]";

// The number 4 is left out because the first pair takes it, as -(kPairsId + 1).
constexpr std::int32_t kRootId = 1, kComparerId = 2, kPairsId = 3, kLibraryId = 5;

/// A dictionary that never held anything has no buckets, and writes no pairs, not even an empty list.
bool HasPairs(const StateDictionary& states) {
  return states.HashSize() > 0;
}

void WriteDictionary(Writer& out, const StateDictionary& states) {
  ClassType type{kDictionary + kKeyAndValue,
                 {{"Version", BinaryType::Primitive},
                  {"Comparer", BinaryType::SystemClass, kComparer},
                  {"HashSize", BinaryType::Primitive}}};
  // The type must list this member exactly when the reference for it is written below, since the
  // values follow in the order of the members.
  if (HasPairs(states)) type.Members.push_back({"KeyValuePairs", BinaryType::SystemClass, kPair + "[]"});
  out.BeginInstance(kRootId, type);
  out.Int32(states.Version());
  out.Reference(kComparerId);
  out.Int32(states.HashSize());
  if (HasPairs(states)) out.Reference(kPairsId);
  // The comparer has no members, so its record is complete with the type name.
  out.BeginInstance(kComparerId, {kComparer});
}

// The ids run on from the library's 5. With two entries, the first pair is -4, its name 6 and its
// state 7; the second pair is -8, its name 9 and its state 10. The state objects follow under 7
// and 10, and if the first holds a string, that string gets 11.
void WriteEntries(Writer& out, const StateDictionary& states) {
  const ClassType pairType{kPair, {{"key", BinaryType::String}, {"value", BinaryType::Class, kState, kLibraryId}}};
  const ClassType stateType{kState, {{"_value", BinaryType::Object}}, kLibraryId};

  out.BeginArray(kPairsId, static_cast<std::int32_t>(states.size()), kPair);
  // A dictionary whose last state was removed still has buckets, so it writes an array of length
  // 0. Nothing then refers to the library, and its record is left out.
  if (states.empty()) return;
  // The format wants the library's record ahead of the records that use its id.
  out.Library(kLibraryId, kLibrary);
  std::int32_t lastId = kLibraryId;
  // The states that the pairs refer to, with the ids promised to them. The pointers lead into
  // `states`, which does not change meanwhile.
  std::vector<std::pair<std::int32_t, const State*>> referenced;
  for (const auto* entry : states.Entries()) {
    const auto& [name, state] = *entry;
    // A pair is a value inside the array, which the format marks with a negative id.
    out.BeginInstance(referenced.empty() ? -(kPairsId + 1) : -++lastId, pairType);
    out.String(++lastId, name);
    out.Reference(referenced.emplace_back(++lastId, &state).first);
  }
  for (const auto& [id, state] : referenced) {
    out.BeginInstance(id, stateType);
    if (const auto* flag = std::get_if<bool>(state)) {
      out.BoxedBoolean(*flag);
    } else if (const auto* text = std::get_if<QString>(state)) {
      out.String(++lastId, *text);
    } else if (std::holds_alternative<std::monostate>(*state)) {
      out.Null();
    } else {
      // A TemporaryPasswordState ends up here. The exception leaves EncodeStates before it returns
      // any bytes.
      throw Error("Only booleans and strings can be stored");
    }
  }
}

std::int32_t Int32Member(const Object& object, const QString& name) {
  const auto* value = std::get_if<std::int32_t>(&object.Member(name));
  if (!value) throw Error("The member " + name + " is not a number");
  return *value;
}

State ReadState(const Message& message, const Value& reference) {
  const Object& state = message.Follow(reference, Kind::Instance);
  if (state.Text != kState) throw Error("An entry is not a state");
  const Value& value = state.Member("_value");
  // A null becomes the empty state, which WriteEntries turns into a null again.
  if (std::holds_alternative<std::monostate>(value)) return {};
  if (const auto* flag = std::get_if<bool>(&value)) return *flag;
  return message.Follow(value, Kind::String).Text;
}

}  // namespace

QByteArray EncodeStates(const StateDictionary& states) {
  Writer out(kRootId);
  WriteDictionary(out, states);
  if (HasPairs(states)) WriteEntries(out, states);
  const QByteArray bytes = out.Finish();
  // A message of 300 bytes is filled up to 512, while one of exactly 512 stays as it is.
  return bytes.leftJustified(static_cast<qsizetype>(std::bit_ceil<std::size_t>(bytes.size())), '\0');
}

StateDictionary DecodeStates(const QByteArray& bytes) {
  const Message message = Message::Read(bytes);
  const Object& root = message.Follow(message.Root, Kind::Instance);
  // Library versions differ between writers, so they are not compared.
  if (!root.Text.startsWith(kDictionary + "`2[[System.String,") || !root.Text.contains("[" + kState + ",")) {
    throw Error("The root is not a dictionary of states");
  }

  std::vector<StateDictionary::Entry> entries;
  // The member is absent if the dictionary was written with no buckets, and the list of entries
  // then stays empty.
  if (root.MemberNames.contains("KeyValuePairs")) {
    for (const Value& item : message.Follow(root.Member("KeyValuePairs"), Kind::Array).Values) {
      const Object& pair = message.Follow(item, Kind::Instance);
      entries.emplace_back(message.Follow(pair.Member("key"), Kind::String).Text,
                           ReadState(message, pair.Member("value")));
    }
  }
  return StateDictionary::Restored(Int32Member(root, "Version"), Int32Member(root, "HashSize"), std::move(entries));
}

}  // namespace Kivos::Core
