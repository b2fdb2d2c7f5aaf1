/*
 * Checks the store of named states, which come in two kinds: permanent ones, saved to a file as
 * they change, and normal ones, which end with the instance. A new run of the program is played by
 * Restart, which drops the single instance and lets the next one read the file again. The user
 * token goes its own way, into a separate secret file, or stays in the state file when no
 * protected storage can be reached. Most expectations therefore look at the files as well as at
 * the store.
 */
#include "core/state/state_manager.h"

#include <QDir>

#include "core/state/state_file.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "support/runtime_test.h"

namespace Kivos::Core {
namespace {

using namespace StateNames;
using testing::Pointee;

/// A permanent state that earlier versions kept, and that files may still hold.
const QString BirthdateNotSet = "BirthdateNotSet";

class StateManagerTest : public Testing::RuntimeTest {
 protected:
  // Whatever is found after this call came from disk, since the old instance and its memory are
  // gone. Use the reference it returns and drop earlier ones.
  static KivosAppStateManager& Restart() {
    KivosAppStateManager::DestroyInstance();
    return KivosAppStateManager::Instance();
  }

  // Must run before Restart, because the store reads the file when it starts.
  void PlaceFileWithToken() { QFile::copy(KIVOS_TESTS_DIR "/core/fixtures/with_token.bin", file_); }
  bool FileHoldsToken() { return Platform::ReadFile(file_).contains("refresh-"); }

  const QString file_ = TempPath("data/AppState.bin");
  const QString secret_ = TempPath("data/UserToken.secret");
};

TEST_F(StateManagerTest, OnlyPermanentStatesSurviveARestart) {
  auto& states = Restart();
  states.SetState(UserLoggedIn, true);
  // Setting a normal state does not even create the file.
  EXPECT_FALSE(QFile::exists(file_));
  states.SetPermanentState(UserSignedUp, true);
  states.SetPermanentState(BirthdateNotSet, true);
  // Changing the kind also changes the file: this state is taken out again, while
  // StoreTooltipShown gets in by being marked permanent.
  states.MarkStateAsNormal(BirthdateNotSet);
  states.SetState(StoreTooltipShown, "");
  states.MarkStateAsPermanent(StoreTooltipShown);

  auto& later = Restart();
  EXPECT_THAT(later.GetState<bool>(UserSignedUp), Pointee(true));
  // An empty text comes back as a value that is present and empty, not as a missing state.
  EXPECT_THAT(later.GetState<QString>(StoreTooltipShown), Pointee(QString()));
  EXPECT_FALSE(later.HasState(UserLoggedIn));
  EXPECT_FALSE(later.HasState(BirthdateNotSet));
  // Asking for the wrong type throws; it does not look like an absent state.
  EXPECT_THROW(later.GetState<QString>(UserSignedUp), Error);
}

TEST_F(StateManagerTest, AnIdIsNeverOfBothKinds) {
  auto& states = Restart();
  states.SetPermanentState("kept", true);
  states.SetState("passing", true);
  // This call and the three after it are refused with a logged error and change nothing, so both
  // states keep the value true that they were first given.
  states.SetState("kept", false);
  states.SetPermanentState("passing", false);
  states.MarkStateAsPermanent("kept");
  states.MarkStateAsNormal("passing");
  EXPECT_THAT(states.GetState<bool>("kept"), Pointee(true));
  EXPECT_THAT(states.GetState<bool>("passing"), Pointee(true));
  EXPECT_EQ(Log.Errors(),
            QStringList({"You already have permanent state with key kept use MarkStateAsNormal",
                         "You already have non permanent state with key passing, use MarkStateAsPermanent",
                         "You're trying to mark not existing state kept as permanent",
                         "You're trying to mark not existing state passing as normal"}));
}

TEST_F(StateManagerTest, TheFileFollowsEachPermanentChangeAndNothingElse) {
  auto& states = Restart();
  states.SetPermanentState(UserSignedUp, true);
  // With the file gone, any save would bring it back. That shows that removing an absent state, or
  // a permanent one through RemoveState, writes nothing.
  QFile::remove(file_);
  states.RemovePermanentState(BirthdateNotSet);
  states.RemoveState(UserSignedUp);
  EXPECT_FALSE(QFile::exists(file_));
  states.RemovePermanentState(UserSignedUp);
  // One state set and removed is the history behind emptied.bin, so even the counts in the file
  // have to agree.
  EXPECT_EQ(Platform::ReadFile(file_), Platform::ReadFile(KIVOS_TESTS_DIR "/core/fixtures/emptied.bin"));
  EXPECT_TRUE(DecodeStates(Platform::ReadFile(file_)).empty());
}

TEST_F(StateManagerTest, AStateMarkedPermanentWhenTheSaveFailsIsPermanentOnly) {
  auto& states = Restart();
  states.SetState(HomeKivoSaved, "");
  QDir().mkpath(file_);  // Nothing can replace a folder.
  EXPECT_THROW(states.MarkStateAsPermanent(HomeKivoSaved), Error);
  QDir(file_).removeRecursively();
  // The failed save leaves the state among the permanent ones. Removing it there must be enough; a
  // normal copy left behind would still answer HasState.
  states.RemovePermanentState(HomeKivoSaved);
  EXPECT_FALSE(states.HasState(HomeKivoSaved));
}

TEST_F(StateManagerTest, ATemporaryPasswordChangesInPlaceAndNeverReachesTheFile) {
  auto& states = Restart();
  states.SetState(ForgottenPasswordFlow, TemporaryPasswordState{.IsActive = true});
  // GetState points into the store, so a change made through the pointer is seen by the next
  // GetState without setting the state again.
  states.GetState<TemporaryPasswordState>(ForgottenPasswordFlow)->GenerateNewTempPassword();
  EXPECT_THAT(states.GetState<TemporaryPasswordState>(ForgottenPasswordFlow)->TempPassword.toStdString(),
              testing::MatchesRegex("[0-9a-f]{8}"));
  EXPECT_THROW(states.MarkStateAsPermanent(ForgottenPasswordFlow), Error);
}

TEST_F(StateManagerTest, EveryUnreadableFileIsMovedAsideAndKept) {
  Platform::WriteFile(file_, "rubbish");
  EXPECT_FALSE(Restart().HasState(UserSignedUp));
  Platform::WriteFile(file_, "more rubbish");
  Restart();
  EXPECT_EQ(Log.Errors().size(), 2);
  EXPECT_EQ(Platform::ReadFile(file_ + ".unreadable"), "rubbish");
  // The second bad file gets a number, so it does not overwrite the first.
  EXPECT_EQ(Platform::ReadFile(file_ + ".unreadable-2"), "more rubbish");
}

TEST_F(StateManagerTest, ARestartedStoreCountsOnFromTheFile) {
  QFile::copy(KIVOS_TESTS_DIR "/core/fixtures/reused.bin", file_);
  // Starts from the bytes of Reused and makes the one change that reloaded.bin has on top, so the
  // bytes agree only if the store goes on from the counts it read.
  Restart().SetPermanentState("Again", false);
  EXPECT_EQ(Platform::ReadFile(file_), Platform::ReadFile(KIVOS_TESTS_DIR "/core/fixtures/reloaded.bin"));
}

TEST_F(StateManagerTest, ATokenInTheFileMovesToTheProtectedStore) {
  PlaceFileWithToken();
  Restart();
  EXPECT_FALSE(FileHoldsToken());
  EXPECT_FALSE(QFile::permissions(secret_) & (QFile::ReadGroup | QFile::ReadOther));
  // Another restart is needed here: the token has already left the state file, so this instance
  // can only have it from the protected store.
  EXPECT_THAT(Restart().GetState<QString>(UserToken), Pointee(QString("refresh-é")));
  Restart().RemovePermanentState(UserToken);
  EXPECT_FALSE(Restart().HasState(UserToken));
}

TEST_F(StateManagerTest, WithoutAKeychainTheFileKeepsItsTokenUntilSignOut) {
  // Points the session bus at a socket that does not exist, so the keychain chosen below cannot be
  // reached. Both settings have to be in place before Restart.
  qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
  Platform::Settings::Set("TokenStore", "keychain");
  PlaceFileWithToken();
  auto& states = Restart();
  // An unrelated change rewrites the whole file, which is the moment at which a token that could
  // not be moved might get lost.
  states.SetPermanentState(BirthdateNotSet, true);
  EXPECT_THAT(states.GetState<QString>(UserToken), Pointee(QString("refresh-é")));
  EXPECT_TRUE(FileHoldsToken());
  EXPECT_EQ(Log.Count("no protected storage"), 1);
  states.RemovePermanentState(UserToken);
  EXPECT_FALSE(FileHoldsToken());
}

}  // namespace
}  // namespace Kivos::Core
