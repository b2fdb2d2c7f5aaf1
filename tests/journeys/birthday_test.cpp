#include "account_journey.h"

namespace Kivos::Testing {
namespace {

using testing::ElementsAre;

/// Whether a sign-in leads to the birthday is the provider's to tell: it holds the account's birth date or it does not,
/// whatever answers this device has received and whatever it keeps.
class OwedBirthday : public AccountJourney {
 protected:
  /// Signs in by hand from the welcome page, and gives the first screen past the sign-in.
  QString SignInFromWelcome() {
    LaunchToWelcome();
    GoToSignIn();
    FillInByEmail();
    Tap("nextButton");
    WaitFor("a screen past the sign-in", [] {
      return CurrentScreen() == ScreenNames::BirthdayScreen || CurrentScreen() == ScreenNames::GenderScreen;
    });
    StepFrames();
    return CurrentScreen();
  }

  /// Gives the birthday that the picker shows, and goes on.
  void GiveTheBirthday() {
    Tap("Continue");
    WaitForScreen(ScreenNames::GenderScreen);
  }

  /// One account, which holds the birth date that was written once.
  void ExpectTheBirthdateWrittenOnce() const {
    EXPECT_THAT(Cloud.Usernames(), ElementsAre(kEmail));
    const auto writes = Cloud.Requests("Identity.UpdateUserAttributes");
    ASSERT_EQ(writes.size(), 1u);
    const QString held = Cloud.Attribute(kEmail, "birthdate");
    EXPECT_FALSE(held.isEmpty());
    EXPECT_TRUE(writes[0].Body.contains(held.toUtf8())) << writes[0].Body.toStdString();
  }
};

/// The confirmation is made and its answer lost; the user goes back and signs in instead.
class ALostConfirmationLeftBehind : public OwedBirthday, public testing::WithParamInterface<LostAnswer> {};

TEST_P(ALostConfirmationLeftBehind, StillOwesTheBirthdayAtTheSignIn) {
  SignUpByEmail();
  Cloud.Break("Identity.ConfirmSignUp", GetParam().Once());
  SendCode(Cloud.LastCode(kEmail));
  EXPECT_EQ(ReadToast(), GetParam().Toast);
  Tap("Back");
  WaitForScreen(ScreenNames::SignUpScreen);

  ASSERT_EQ(SignInFromWelcome(), ScreenNames::BirthdayScreen);
  GiveTheBirthday();
  ExpectTheBirthdateWrittenOnce();
  EXPECT_EQ(Cloud.Requests("Identity.ConfirmSignUp").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(OwedBirthday, ALostConfirmationLeftBehind, testing::ValuesIn(kLostAnswers),
                         [](const auto& info) { return std::string(info.param.Name); });

/// The app is ended while a change is under way, the provider makes it, and the user signs in at the next start.
struct Kill {
  const char* Name;
  QString Route;  ///< The change under way.
  QString Next;   ///< Where the sign-in leads.
};
const Kill kKills[] = {
    {"DuringTheConfirmation", "Identity.ConfirmSignUp", ScreenNames::BirthdayScreen},
    {"DuringTheBirthdaysSave", "Identity.UpdateUserAttributes", ScreenNames::GenderScreen},
};

class AKill : public OwedBirthday, public testing::WithParamInterface<Kill> {};

TEST_P(AKill, IsFollowedByWhatTheAccountHolds) {
  const Kill& kill = GetParam();
  SignUpByEmail();
  if (kill.Route == "Identity.UpdateUserAttributes") {
    SendTheMailedCode(ScreenNames::BirthdayScreen);
    Cloud.Stall(kill.Route);
    Tap("Continue");
  } else {
    Cloud.Stall(kill.Route);
    SendCode(Cloud.LastCode(kEmail));
  }
  ASSERT_TRUE(Cloud.WaitForRequests(kill.Route));
  Quit();
  Cloud.Restore();  // The provider makes the change, and answers nobody.

  ASSERT_EQ(SignInFromWelcome(), kill.Next);
  if (kill.Next == ScreenNames::BirthdayScreen) GiveTheBirthday();
  ExpectTheBirthdateWrittenOnce();
}

INSTANTIATE_TEST_SUITE_P(OwedBirthday, AKill, testing::ValuesIn(kKills),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(OwedBirthday, AnAccountThatHoldsOneGoesOnPastIt) {
  Cloud.AddUser();
  EXPECT_EQ(SignInFromWelcome(), ScreenNames::GenderScreen) << "on a fresh device";

  // What an earlier version kept on the device after a confirmation, whose birthday was then given elsewhere.
  Core::KivosAppStateManager::Instance().SetPermanentState("BirthdateNotSet", true);
  EXPECT_EQ(SignInFromWelcome(), ScreenNames::GenderScreen) << "on a device that kept a mark";
  EXPECT_TRUE(Cloud.Requests("Identity.UpdateUserAttributes").empty());
}

TEST_F(OwedBirthday, ACodePageWhoseAccountWasFinishedElsewhereGoesOnPastIt) {
  SignUpByEmail();
  // As if the user had confirmed and given the birthday on another device.
  Cloud.Confirm(kEmail);
  Cloud.SetAttribute(kEmail, "birthdate", "1999-03-05");
  SendTheMailedCode(ScreenNames::GenderScreen);
  EXPECT_EQ(Cloud.Attribute(kEmail, "birthdate"), "1999-03-05");
  EXPECT_TRUE(Cloud.Requests("Identity.UpdateUserAttributes").empty());
}

TEST_F(OwedBirthday, ASignInThatCannotAskTheProviderGoesNowhere) {
  Cloud.AddUser();
  Cloud.RemoveAttribute(kEmail, "birthdate");
  OpenSignIn();
  FillInByEmail();
  ExpectEachToast(
      {
          {"Identity.GetUser", kServerError, kUnavailable},
          {"Identity.GetUser", {.What = Fault::Kind::Drop}, UI::kNoInternetMessage},
      },
      "nextButton", ScreenNames::UserLoginScreen, [this] { EXPECT_TRUE(IsUsable("nextButton")); });
  Cloud.Restore();
  Tap("nextButton");
  WaitForScreen(ScreenNames::BirthdayScreen);
  GiveTheBirthday();
  ExpectTheBirthdateWrittenOnce();
}

}  // namespace
}  // namespace Kivos::Testing
