#include "core/state/state_file.h"

#include "platform/files.h"
#include "support/runtime_test.h"

namespace Kivos::Core {
namespace {

/// The fixtures were written by an independent implementation of the format.
QByteArray Fixture(const QString& name) {
  return Platform::ReadFile(KIVOS_TESTS_DIR "/core/fixtures/" + name);
}

TEST(StateFile, WritesTheSameBytesAsAnIndependentWriter) {
  EXPECT_EQ(EncodeStates({}), Fixture("empty.bin"));
  EXPECT_EQ(EncodeStates({{"BirthdateNotSet", false}, {"StoreTooltipShown", ""}, {"UserSignedUp", true}}),
            Fixture("states.bin"));
}

TEST(StateFile, ReadsSharedStringsEmptyValuesAndUtf8) {
  const States expected{{"UserToken", "refresh-é"}, {"UserSignedUp", true}, {"Same", "Same"}, {"Nothing", {}}};
  EXPECT_EQ(DecodeStates(Fixture("with_token.bin")), expected);
  EXPECT_EQ(DecodeStates(Fixture("empty.bin")), States());
}

TEST(StateFile, RefusesForeignTypesAndEveryCutFile) {
  EXPECT_THROW(DecodeStates(Fixture("foreign_type.bin")), Error);
  const QByteArray whole = Fixture("states.bin");
  for (qsizetype length = 0; length <= whole.lastIndexOf('\x0b'); ++length) {
    EXPECT_THROW(DecodeStates(whole.left(length)), Error) << length;
  }
}

}  // namespace
}  // namespace Kivos::Core
