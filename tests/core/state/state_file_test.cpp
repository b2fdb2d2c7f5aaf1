/*
 * Holds the encoder and decoder of the state file to fixtures, byte for byte. Each entry of kFiles
 * pairs a fixture with a function that rebuilds the same dictionary by the same steps, because the
 * history of changes shows in the bytes and not just the final contents. One test writes the
 * dictionaries, another reads the fixtures and writes them again. The others cover entry order and
 * input that has to be refused.
 */
#include "core/state/state_file.h"

#include <functional>

#include "platform/files.h"
#include "support/runtime_test.h"

namespace Kivos::Core {
namespace {

/// The fixtures were written by the format's reference serializer; write_states.cs beside them says how.
QByteArray Fixture(const QString& name) {
  return Platform::ReadFile(KIVOS_TESTS_DIR "/core/fixtures/" + name);
}

StateDictionary Twenty() {
  StateDictionary states;
  for (int i = 0; i < 20; ++i) states.Set("State" + QString::number(i), "Value " + QString::number(i));
  return states;
}

StateDictionary Four() {
  return {{"BirthdateNotSet", false}, {"StoreTooltipShown", ""}, {"UserSignedUp", true}, {"Nothing", {}}};
}

// Removing StoreTooltipShown frees the second place and Later moves into it, so the order becomes
// BirthdateNotSet, Later, UserSignedUp, Nothing. The order of these steps is part of what
// reused.bin records.
StateDictionary Reused() {
  StateDictionary states = Four();
  states.Set("BirthdateNotSet", true);
  states.Remove("StoreTooltipShown");
  states.Set("Later", "later");
  return states;
}

struct FileCase {
  const char* fixture;
  std::function<StateDictionary()> states;
};

// The counts that the dictionary writes beside its entries grow in steps of their own, so the sizes are chosen to
// cross them; removing and replacing count as changes too.
const FileCase kFiles[] = {
    {"empty.bin", [] { return StateDictionary(); }},
    {"one.bin", [] { return StateDictionary{{"UserSignedUp", true}}; }},
    {"states.bin",
     [] { return StateDictionary{{"BirthdateNotSet", false}, {"StoreTooltipShown", ""}, {"UserSignedUp", true}}; }},
    {"four.bin", Four},
    {"twenty.bin", Twenty},
    {"emptied.bin",
     [] {
       // Adding and then removing is not the same as starting empty, which is why this case has a
       // fixture apart from empty.bin.
       StateDictionary states{{"UserSignedUp", true}};
       states.Remove("UserSignedUp");
       return states;
     }},
    {"reused.bin", Reused},
    {"reloaded.bin",
     [] {
       // The round trip through bytes comes before the last change, so the result matches only if
       // decoding restores the counts that the next change goes on from.
       StateDictionary states = DecodeStates(EncodeStates(Reused()));
       states.Set("Again", false);
       return states;
     }},
};

TEST(StateFile, WritesTheSameBytesAsTheReferenceSerializer) {
  for (const auto& [fixture, states] : kFiles) {
    EXPECT_EQ(EncodeStates(states()), Fixture(fixture)) << fixture;
  }
}

TEST(StateFile, ReadsBackWhatWouldBeWrittenAgain) {
  for (const auto& [fixture, states] : kFiles) {
    const StateDictionary read = DecodeStates(Fixture(fixture));
    EXPECT_EQ(read, states()) << fixture;
    // Equal entries do not prove that the counts and places were read too; writing the dictionary
    // out again does.
    EXPECT_EQ(EncodeStates(read), Fixture(fixture)) << fixture;
  }
}

TEST(StateFile, ReadsSharedStringsEmptyValuesAndUtf8) {
  const StateDictionary expected{{"UserToken", "refresh-é"}, {"UserSignedUp", true}, {"Same", "Same"}, {"Nothing", {}}};
  EXPECT_EQ(DecodeStates(Fixture("with_token.bin")), expected);
}

TEST(StateFile, KeepsTheOrderOfArrivalAndGivesAFreedPlaceToTheNextNewcomer) {
  const auto names = [](const StateDictionary& states) {
    QStringList names;
    for (const auto* entry : states.Entries()) names << entry->first;
    return names;
  };
  EXPECT_EQ(names(Reused()), QStringList({"BirthdateNotSet", "Later", "UserSignedUp", "Nothing"}));
  // Sorting by name would put State10 right after State1. Finding it after State9 shows that
  // arrival decides.
  EXPECT_EQ(names(Twenty()).mid(9, 2), QStringList({"State9", "State10"}));
}

TEST(StateFile, RefusesForeignTypesAndEveryCutFile) {
  EXPECT_THROW(DecodeStates(Fixture("foreign_type.bin")), Error);
  const QByteArray whole = Fixture("states.bin");
  // Each prefix is tried, from the empty file up to the one that ends just before the last 0x0b
  // byte. A fixture without that byte would give -1 here and the loop would check nothing.
  for (qsizetype length = 0; length <= whole.lastIndexOf('\x0b'); ++length) {
    EXPECT_THROW(DecodeStates(whole.left(length)), Error) << length;
  }
}

TEST(StateFile, RefusesANameThatComesTwice) {
  // Both length bytes fit their names: 0x11 is 17 for StoreTooltipShown and 0x0f is 15 for
  // BirthdateNotSet. The new text is split into two literals because B is a hex digit and would
  // otherwise be read as part of the escape.
  QByteArray twice = Fixture("states.bin");
  // The second name, with its length in front, becomes the first.
  twice.replace("\x11StoreTooltipShown",
                "\x0f"
                "BirthdateNotSet");
  // Makes sure that the replacement found its bytes, so that the refusal below is about the
  // repeated name.
  ASSERT_EQ(twice.count("BirthdateNotSet"), 2);
  EXPECT_THROW(DecodeStates(twice), Error);
}

}  // namespace
}  // namespace Kivos::Core
