/*
 * Drives the app through whole journeys that start from the sign-in page or a stored token,
 * against a `Cloud` that the tests fill with accounts and tell when to fail. The fixture adds
 * shortcuts that each stop on a known page, so a test can set its fault just before the tap that
 * matters. Faults stay in force until they are restored or used up, so the order of fault, tap and
 * wait is part of each test. Results are read from three sides: the page and its toast, the app's
 * own state, and the requests and data that `Cloud` has recorded.
 */
#include "account_journey.h"
#include "avatar/uma_map.h"
#include "services/accounts/account_service.h"
#include "ui/account/login/login_screens.h"

namespace Kivos::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The shortcuts build on one another: a reset opens sign-in, then the forgotten-password page,
// then the code page, then the new password. Each waits for its screen before it returns, so the
// next step never types into a page that is still leaving.
class SigningIn : public AccountJourney {
 protected:
  // Meets the rule that sign-in states, at least 8 characters and a number, so a failure in a
  // reset test comes from the injected fault and not from the field check.
  static constexpr auto kNewPassword = "brand-new-2";
  // Compared as exact text later on, so a definition that the app wrote back in another form would
  // show up as a difference.
  static constexpr auto kStoredAvatar = R"({"BodyTypeLabel":"male","Clothes":[],"EyeColor":"EyeColor_DarkBrown"})";

  // Follows the active definition without a null check, so call it only after a wait for a screen
  // that comes once an avatar is worn.
  static QString WornBodyType() { return Context().UmaMap().ActiveAvatarDefinition->BodyTypeLabel; }

  // Expects the sign-in page to be open already and does not open it.
  void OpenForgotPassword() {
    Tap("Email");
    Tap("Forgot your password?");
    WaitForScreen(ScreenNames::ForgotPasswordScreen);
  }

  // The account under `kEmail` has to exist before this call; for an unknown address the page
  // answers with a toast and the wait for the code screen is not met.
  void AskForAResetCode() {
    OpenSignIn();
    OpenForgotPassword();
    Fill("emailField", kEmail);
    Tap("nextButton");
    WaitForScreen(ScreenNames::ConfirmationCodeScreen);
  }

  // Stops short of the tap on SAVE, so that a test can break a route between the filled form and
  // the requests that SAVE sends.
  void ResetUpToTheNewPassword() {
    AskForAResetCode();
    SendTheMailedCode(ScreenNames::CreatePasswordScreen);
    Fill("passwordField", kNewPassword);
    Fill("confirmPasswordField", kNewPassword);
  }

  /// Runs frames until that screen has arrived, and tells whether it slid in.
  bool SlidesIn(const QString& name) const {
    // Latches, because a slide seen in one frame may be over in the frame where the wait ends. It
    // is sampled before the name is compared, so the arriving frame counts too.
    bool slid = false;
    WaitFor(name, [&] {
      // May find nothing right after a launch; a missing service counts as no slide.
      const auto* screens = Context().Find<UI::ScreenService>();
      slid = slid || (screens && screens->IsTransitioning());
      return CurrentScreen() == name;
    });
    return slid;
  }
};

// Three tries fail or pass at different depths: "short" is stopped by the field check, the second
// password is refused by the provider, the third gets in.
TEST_F(SigningIn, WrongThenRight) {
  // With an avatar in store a good sign-in ends in the app itself; without one it would stop at
  // the body-type choice.
  Cloud.AddAvatar(Cloud.AddUser().UserId, "male", kStoredAvatar);
  OpenSignIn();
  Picture("sign-in");
  FillInByEmail("short");
  Press(Qt::Key_Return);
  Picture("sign-in-field-error");
  EXPECT_TRUE(Shows("A password has 8+ characters and a number."));

  // Has 13 characters and a number, so it passes the field check and only the provider can refuse
  // it.
  Fill("passwordField", "wrong-horse-1");
  Tap("nextButton");
  WaitForToast();
  Picture("sign-in-error");
  EXPECT_THAT(ReadToast().toStdString(), HasSubstr("Incorrect username or password"));

  Fill("passwordField", kPassword);
  TapAndPictureBusy("nextButton", "Identity.InitiateAuth", "sign-in-busy");
  WaitForScreen(ScreenNames::AtelixRuzoduDcreen);
  EXPECT_EQ(WornBodyType(), "male");
  // Signing in marks the user as signed up for good, although this run never went through the
  // sign-up pages.
  EXPECT_TRUE(Context().StateManager().IsPermanent(StateNames::UserSignedUp));
}

// After the refusal both ways on, Next and the password reset, are closed; what remains is to ask
// for a code or to edit the name.
TEST_F(SigningIn, AnUnconfirmedAccountCanOnlyAskForANewCode) {
  SignUpByEmail();
  OpenSignIn();
  FillInByEmail();
  Tap("nextButton");
  EXPECT_EQ(WaitForToast(), UI::UserLoginScreen::kUserNotConfirmed);
  Picture("sign-in-unconfirmed");
  EXPECT_FALSE(IsUsable("nextButton"));
  EXPECT_FALSE(IsUsable("Forgot your password?"));
  // The same address typed again is enough of an edit. Tab ends the editing, which opens Next but
  // leaves the reset closed.
  Fill("emailField", kEmail);
  Press(Qt::Key_Tab);
  EXPECT_TRUE(IsUsable("nextButton")) << "an edit of the name opens it again";
  EXPECT_FALSE(IsUsable("Forgot your password?"));

  Tap("Resend code");
  WaitForScreen(ScreenNames::ConfirmationCodeScreen);
  Tap("Back");
  WaitForScreen(ScreenNames::UserLoginScreen);
  // Typed again before the code is sent, since a confirmed code is followed by a sign-in and that
  // needs the password.
  Fill("passwordField", kPassword);
  Tap("Resend code");
  WaitForScreen(ScreenNames::ConfirmationCodeScreen);
  SendTheMailedCode(ScreenNames::BirthdayScreen);
}

// A lookup that fails must not be read as "no avatar yet". That would lead to the body-type
// choice, where a new avatar could take the place of the stored one.
TEST_F(SigningIn, AFailedAvatarLookupIsAFailureAndTheChoiceKeepsAStoredAvatar) {
  const Account account = Cloud.AddUser();
  Cloud.AddAvatar(account.UserId, "male", kStoredAvatar);
  // Set before the launch, so it strikes the sign-in by stored token first and the one by hand
  // afterwards.
  Cloud.Fail("GetRuzodud");
  StoreToken(account.RefreshToken);
  Launch();
  WaitForScreen(ScreenNames::UserLoginScreen);
  FillInByEmail();
  Tap("nextButton");
  EXPECT_EQ(ReadToast(), kUnavailable);
  EXPECT_EQ(CurrentScreen(), ScreenNames::UserLoginScreen);

  // A birthday that is still owed leads to the body-type choice even with an avatar.
  Cloud.Restore();
  // Makes the same account owe a birthday, which sends it through the choice that it would
  // otherwise skip.
  Cloud.RemoveAttribute(kEmail, "birthdate");
  Tap("nextButton");
  WaitForScreen(ScreenNames::BirthdayScreen);
  Tap("Continue");
  WaitForScreen(ScreenNames::GenderScreen);
  // Deliberately the opposite of the stored "male": if the choice won over the stored avatar, the
  // worn body type would be "female".
  Tap("Female");
  WaitForScreen(ScreenNames::AtelixRuzoduDcreen);
  EXPECT_EQ(WornBodyType(), "male");
  EXPECT_THAT(Cloud.AvatarDefinitions(account.UserId), ElementsAre(kStoredAvatar));
}

// An answer with an error status, even a gateway's HTML page, means the service is unavailable. A
// request that is dropped or an answer that is cut short means the connection is lost.
TEST_F(SigningIn, ABackendErrorIsNotALostConnection) {
  const Account account = Cloud.AddUser();
  OpenSignIn();
  FillInByEmail();
  // The rows follow the order of the sign-in: `GetRuzodud` is asked only once `GetUsers` has
  // answered, so its rows also show that the earlier step has recovered.
  ExpectEachToast(
      {
          {"GetUsers", kServerError, kUnavailable},
          {"GetUsers", {.What = Fault::Kind::Drop}, UI::kNoInternetMessage},
          {"GetRuzodud", kServerError, kUnavailable},
          {"GetRuzodud", {.Answer = {502, "<html>Bad gateway</html>"}}, kUnavailable},
          {"GetRuzodud", {.What = Fault::Kind::Drop}, UI::kNoInternetMessage},
          {"GetRuzodud", {.What = Fault::Kind::CutAnswer}, UI::kNoInternetMessage},
      },
      "nextButton", ScreenNames::UserLoginScreen, [this] { EXPECT_TRUE(IsUsable("nextButton")); });
  Cloud.Restore();
  Tap("nextButton");
  WaitForScreen(ScreenNames::GenderScreen);
  EXPECT_THAT(Cloud.Usernames(), ElementsAre(kEmail));
  // The failed lookups have neither added a second account nor created an avatar on the way.
  EXPECT_TRUE(Cloud.AvatarDefinitions(account.UserId).isEmpty());
}

// Only a real refusal may close the buttons. After a failure of the provider both Next and the
// reset stay usable, because the name and password may well be right.
TEST_F(SigningIn, AnIdentityProviderThatFailsRefusesNothing) {
  Cloud.AddUser();
  OpenSignIn();
  FillInByEmail();
  const Fault gatewayPage{
      .Answer = {504, "<html><body>Gateway Timeout</body></html>", {{"Content-Type", "text/html"}}}};
  // The status decides here, whatever the body holds: empty, JSON without a type, JSON with a
  // type, or HTML. Only the cut answer counts as a lost connection.
  ExpectEachToast(
      {
          {"Identity.InitiateAuth", {.Answer = {500, ""}}, kUnavailable},
          {"Identity.InitiateAuth", {.Answer = {500, R"({"message":"Internal Server Error"})"}}, kUnavailable},
          {"Identity.InitiateAuth",
           {.Answer = {500, R"({"__type":"InternalErrorException","message":"m"})"}},
           kUnavailable},
          {"Identity.InitiateAuth", gatewayPage, kUnavailable},
          {"Identity.InitiateAuth", {.What = Fault::Kind::CutAnswer}, UI::kNoInternetMessage},
      },
      "nextButton", ScreenNames::UserLoginScreen,
      [this] { EXPECT_TRUE(IsUsable("nextButton") && IsUsable("Forgot your password?")); });
  Cloud.Restore();
  // Repeats one of the failures to picture the page while its toast is up, so the picture sits
  // between the wait and the read.
  Cloud.Answer("Identity.InitiateAuth", 500, "");
  Tap("nextButton");
  WaitForToast();
  Picture("sign-in-provider-failure");
  ReadToast();
  Cloud.Restore();
  Tap("nextButton");
  WaitForScreen(ScreenNames::GenderScreen);
}

// The same rule on another page and another call: a gateway's answer is no refusal of the provider's, and neither is
// the provider's throttling.
TEST_F(SigningIn, AForgottenPasswordPageTellsAFailingProviderFromARefusal) {
  Cloud.AddUser();
  OpenSignIn();
  OpenForgotPassword();
  Fill("emailField", kEmail);
  // Status alone cannot decide: two rows both answer 400, yet throttling gives the general message
  // while the unknown user is shown with the provider's type and text. Next stays usable in either
  // case.
  ExpectEachToast(
      {
          {"Identity.ForgotPassword",
           {.Answer = {502, "<html>Bad gateway</html>", {{"Content-Type", "text/html"}}}},
           kUnavailable},
          {"Identity.ForgotPassword", {.Answer = {503, ""}}, kUnavailable},
          {"Identity.ForgotPassword",
           {.Answer = {400, R"({"__type":"LimitExceededException","message":"Attempt limit exceeded."})"}},
           kUnavailable},
          {"Identity.ForgotPassword",
           {.Answer = {400,
                       R"({"__type":"UserNotFoundException","message":"Username/client id combination not found."})"}},
           "UserNotFoundException: Username/client id combination not found."},
      },
      "nextButton", ScreenNames::ForgotPasswordScreen, [this] { EXPECT_TRUE(IsUsable("nextButton")); });
  Cloud.Restore();
  Tap("nextButton");
  WaitForScreen(ScreenNames::ConfirmationCodeScreen);
}

// Each launch below starts with another token, and the first screen that has a name is taken as
// the result.
TEST_F(SigningIn, TheStoredTokenChoosesTheFirstScreen) {
  const QString good = Cloud.AddUser().RefreshToken;
  const auto firstScreenWith = [this](const QString& token) {
    StoreToken(token);
    Launch();
    WaitFor("a screen", [] { return !CurrentScreen().isEmpty(); });
    return CurrentScreen();
  };
  EXPECT_EQ(firstScreenWith(""), ScreenNames::WelcomeScreen);
  // Checked before any other launch, since the later ones do send this request and would hide one
  // made here.
  EXPECT_TRUE(Cloud.Requests("Identity.InitiateAuth").empty());
  EXPECT_EQ(firstScreenWith("refused"), ScreenNames::UserLoginScreen);
  // A refused token leads to the sign-in page, but its state is still there.
  EXPECT_TRUE(Context().StateManager().HasState(StateNames::UserToken));
  EXPECT_EQ(firstScreenWith(good), ScreenNames::GenderScreen);
  // The token that has just led on now ends at sign-in, because it cannot be checked without a
  // connection.
  Cloud.Drop("Identity.InitiateAuth");
  EXPECT_EQ(firstScreenWith(good), ScreenNames::UserLoginScreen);
}

TEST_F(SigningIn, AGoodStoredTokenLeadsOnWithoutASlideAndASignInByHandSlides) {
  const Account account = Cloud.AddUser();
  Cloud.AddAvatar(account.UserId, "male", kStoredAvatar);
  Cloud.Stall("GetCloset");  // Keeps the app on the preload screen.
  QObject listener;
  QStringList loaded;
  // Subscribes after `Launch`, on the bus of the context that is then current, and before any
  // frames are run by the caller, so no `LoadAvatar` slips by. Clearing the list keeps one
  // launch's events out of the next.
  const auto launchWith = [&](const QString& token) {
    StoreToken(token);
    Launch();
    loaded.clear();
    Context().EventBus().Subscribe(EventTypes::LoadAvatar, &listener, [&](const QString& json) { loaded << json; });
  };

  launchWith(account.RefreshToken);
  EXPECT_FALSE(SlidesIn(ScreenNames::PreloadAssetsScreen));
  // Exactly one event, carrying the stored text unchanged.
  EXPECT_THAT(loaded, ElementsAre(kStoredAvatar));

  // A birthday that is still owed comes before the avatar, as the account of a confirmation whose answer was lost.
  Cloud.RemoveAttribute(kEmail, "birthdate");
  launchWith(account.RefreshToken);
  EXPECT_FALSE(SlidesIn(ScreenNames::BirthdayScreen));
  EXPECT_THAT(loaded, testing::IsEmpty());

  // The token is refused and the birthday is still owed, so the same account now arrives by hand,
  // and this time the page slides in.
  launchWith("refused");
  EXPECT_FALSE(SlidesIn(ScreenNames::UserLoginScreen));
  FillInByEmail();
  Tap("nextButton");
  EXPECT_TRUE(SlidesIn(ScreenNames::BirthdayScreen));
  EXPECT_THAT(loaded, testing::IsEmpty());
}

// The body type kept beside the definition picks the default: even the text that says "robot" ends
// up as "female", the type given to `AddAvatar`.
TEST_F(SigningIn, AnUnusableStoredDefinitionGivesTheDefaultAndStaysStored) {
  int user = 0;
  for (const QString stored : {"", "{ not json", R"({"BodyTypeLabel":"robot"})",
                               R"({"BodyTypeLabel":"female","SkinColor":"skinColor_gone"})"}) {
    SCOPED_TRACE(stored.toStdString());
    // Each round gets its own account, user1 to user4, so no avatar of an earlier round can be
    // found in place of this one.
    const Account account = Cloud.AddUser(QString("user%1@example.com").arg(++user));
    Cloud.AddAvatar(account.UserId, "female", stored);
    StartSignedIn(account);
    EXPECT_EQ(WornBodyType(), "female");
    EXPECT_FALSE(Context().AvatarDefinitionManager().GetCurrentKivoClothing().isEmpty());
    // The default is worn only; writing it back would destroy the definition that the user has
    // stored.
    EXPECT_THAT(Cloud.AvatarDefinitions(account.UserId), ElementsAre(stored));
  }
}

TEST_F(SigningIn, AForgottenPasswordIsReplaced) {
  Cloud.AddUser();
  OpenSignIn();
  OpenForgotPassword();
  Picture("forgot-password");
  Fill("emailField", "nobody@example.com");
  Tap("nextButton");
  WaitForToast();
  Picture("forgot-password-error");
  ReadToast();
  Fill("emailField", kEmail);
  TapAndPictureBusy("nextButton", "Identity.ForgotPassword", "forgot-password-busy");
  WaitForScreen(ScreenNames::ConfirmationCodeScreen);
  SendTheMailedCode(ScreenNames::CreatePasswordScreen);
  Picture("new-password");

  // Typed without choosing a field, so it also shows that the password field has the caret on
  // arrival.
  Type("abc");
  Press(Qt::Key_Tab);
  Picture("new-password-field-error");
  EXPECT_TRUE(Shows("Password is not long enough!"));
  // The field is locked while it shows its error, and after two seconds it comes back empty.
  EXPECT_FALSE(IsUsable("passwordField"));
  Advance(2s);
  EXPECT_EQ(TextOf("passwordField"), "");

  Fill("passwordField", kNewPassword);
  // Both passwords pass the field check by themselves and differ in the last character, so nothing
  // but the comparison can refuse them.
  Fill("confirmPasswordField", "brand-new-3");
  Tap("SAVE");
  EXPECT_TRUE(Shows("Passwords doesn't match!"));
  Picture("new-password-error");
  EXPECT_EQ(ReadToast(), "Passwords must match");

  Fill("passwordField", kNewPassword);
  Fill("confirmPasswordField", kNewPassword);
  TapAndPictureBusy("SAVE", "Identity.ChangePassword", "new-password-busy");
  WaitForScreen(ScreenNames::GenderScreen);
  // The reset's flag has to be gone once the reset is over, however the user goes on from here.
  EXPECT_FALSE(Context().StateManager().HasState(StateNames::ForgottenPasswordFlow));

  // A fresh sign-in proves that the provider holds the new password, not just that the reset moved
  // on.
  OpenSignIn();
  FillInByEmail(kNewPassword);
  Tap("nextButton");
  WaitForScreen(ScreenNames::GenderScreen);
}

// The reset is a sign-in too, and the birthday that the account owes comes first.
TEST_F(SigningIn, AResetOfAnAccountWithoutABirthdayLeadsToIt) {
  Cloud.AddUser();
  Cloud.RemoveAttribute(kEmail, "birthdate");
  ResetUpToTheNewPassword();
  // Broken only after the form is filled. The password change goes through and the lookup of the
  // birthday fails, so SAVE stays on its page.
  Cloud.Drop("Identity.GetUser");
  Tap("SAVE");
  EXPECT_EQ(ReadToast(), UI::kNoInternetMessage);
  EXPECT_EQ(CurrentScreen(), ScreenNames::CreatePasswordScreen);

  Cloud.Restore();
  Tap("SAVE");
  WaitForScreen(ScreenNames::BirthdayScreen);
  Tap("Continue");
  WaitForScreen(ScreenNames::GenderScreen);
  EXPECT_FALSE(Cloud.Attribute(kEmail, "birthdate").isEmpty());
  EXPECT_EQ(Cloud.Requests("Identity.UpdateUserAttributes").size(), 1u);
  // Two taps on SAVE, one change: the second try goes on from the lookup.
  EXPECT_EQ(Cloud.Requests("Identity.ChangePassword").size(), 1u);
}

TEST_F(SigningIn, AResetCodeCostsNoAttemptsAndBackEndsTheReset) {
  Cloud.AddUser();
  AskForAResetCode();
  // Whatever was mailed, the chosen code is wrong: if the mailed one is all ones, all twos are
  // sent, and otherwise all ones.
  const QString wrong = Cloud.LastCode(kEmail) == "111111" ? "222222" : "111111";
  // Six wrong codes are one more than the five that turn Next into a resend button during sign-up;
  // here the label stays.
  for (int attempt = 0; attempt < 6; ++attempt) {
    SendCode(wrong);
    EXPECT_THAT(ReadToast().toStdString(), HasSubstr("Invalid verification code"));
    EXPECT_EQ(TextOf("nextButton"), "NEXT");
  }
  Tap("Resend code");
  WaitFor("the new code", [this] { return !Shows("Please wait"); });
  // One request opened the reset and one came from the resend. In a reset a new code means asking
  // for the reset again, not the resend route of sign-up.
  EXPECT_EQ(Cloud.Requests("Identity.ForgotPassword").size(), 2u);
  EXPECT_TRUE(Cloud.Requests("Identity.ResendConfirmationCode").empty());

  Tap("Back");
  WaitForScreen(ScreenNames::ForgotPasswordScreen);
  EXPECT_FALSE(Context().StateManager().HasState(StateNames::ForgottenPasswordFlow));
}

TEST_F(SigningIn, TheNewPasswordIsCheckedAsItIsTyped) {
  Cloud.AddUser();
  AskForAResetCode();
  SendTheMailedCode(ScreenNames::CreatePasswordScreen);

  // Eight letters are long enough, so the missing number is the only thing left to complain about.
  Type("abcdefgh");
  Press(Qt::Key_Tab);
  EXPECT_TRUE(Shows("Password doesn't contain numbers!"));
  EXPECT_FALSE(IsUsable("confirmPasswordField"));
  Advance(2s);
  EXPECT_EQ(TextOf("passwordField"), "");

  Fill("passwordField", "abcdefg1");
  Press(Qt::Key_Tab);
  Press(Qt::Key_Tab);  // Leaves the repetition empty.
  // An empty repetition is not yet a mistake, so tabbing past it neither shows an error nor locks
  // the fields.
  EXPECT_FALSE(Shows("Passwords doesn't match!") || Shows("Passwords are invalid!"));
  EXPECT_TRUE(IsUsable("passwordField"));

  // A second mistake while the fields are locked does not lock them again.
  Fill("confirmPasswordField", "abcdefg2");
  Press(Qt::Key_Tab);
  EXPECT_TRUE(Shows("Passwords doesn't match!"));
  // The lock starts with the mismatch at about 0 s and SAVE repeats the mistake at 1 s. At 2 s the
  // first lock ends and "abc" is typed. Had SAVE started another two seconds, they would end at 3
  // s and wipe the field; at 3.5 s the text is still there.
  Advance(1s);
  Tap("SAVE");
  EXPECT_EQ(WaitForToast(), "Passwords must match");
  Advance(1s);
  Fill("passwordField", "abc");
  Advance(1500ms);
  EXPECT_EQ(TextOf("passwordField"), "abc");
  EXPECT_TRUE(Cloud.Requests("Identity.InitiateAuth").empty());
}

TEST_F(SigningIn, AResetGoesOnFromTheStepThatFailed) {
  Cloud.AddAvatar(Cloud.AddUser().UserId, "male", kStoredAvatar);
  ResetUpToTheNewPassword();

  // The last sign-in fails, after the password has changed.
  Cloud.Stall("Identity.ChangePassword");
  Tap("SAVE");
  // The sign-in route is broken only once the change is held at the provider, so a sign-in that
  // comes before the change is not struck.
  ASSERT_TRUE(Cloud.WaitForRequests("Identity.ChangePassword"));
  Cloud.Drop("Identity.InitiateAuth");
  // Names its route, which leaves the fault on `Identity.InitiateAuth` in place.
  Cloud.Restore("Identity.ChangePassword");
  EXPECT_EQ(ReadToast(), UI::kNoInternetMessage);

  Cloud.Restore();
  // The second try gets past the sign-in and fails one step later, at the avatar lookup.
  Cloud.Drop("GetRuzodud");
  Tap("SAVE");
  EXPECT_EQ(ReadToast(), UI::kNoInternetMessage);

  Cloud.Restore();
  Tap("SAVE");
  WaitForScreen(ScreenNames::AtelixRuzoduDcreen);
  // Three taps on SAVE in all, and the password was changed by the first of them.
  EXPECT_EQ(Cloud.Requests("Identity.ChangePassword").size(), 1u);
}

TEST_F(SigningIn, AResetSurvivesTheLostAnswerToItsChange) {
  Cloud.AddUser();
  ResetUpToTheNewPassword();
  // `DropAnswer` loses the answer after the provider has made the change. With one use the next
  // tap meets a working route, but an old password that no longer holds.
  Cloud.Break("Identity.ChangePassword", {.What = Fault::Kind::DropAnswer, .Times = 1});
  Tap("SAVE");
  EXPECT_EQ(ReadToast(), UI::kNoInternetMessage);
  Tap("SAVE");
  WaitForScreen(ScreenNames::GenderScreen);
}

/// The reset's code is taken, and the answer is lost.
class ALostResetAnswer : public SigningIn, public testing::WithParamInterface<LostAnswer> {};

TEST_P(ALostResetAnswer, IsSettledByItsPassword) {
  Cloud.AddUser();
  AskForAResetCode();
  Cloud.Break("Identity.ConfirmForgotPassword", GetParam().Once());
  SendTheMailedCode(ScreenNames::CreatePasswordScreen);
  // The loss is settled without telling the user: no toast, and the page for the new password
  // follows as usual.
  EXPECT_FALSE(Shows("errorToast"));
  Fill("passwordField", kNewPassword);
  Fill("confirmPasswordField", kNewPassword);
  Tap("SAVE");
  WaitForScreen(ScreenNames::GenderScreen);
  // Neither the code nor the request for it is sent a second time.
  EXPECT_EQ(Cloud.Requests("Identity.ConfirmForgotPassword").size(), 1u);
  EXPECT_EQ(Cloud.Requests("Identity.ForgotPassword").size(), 1u);
}

// GoogleTest builds the test names from this function, so the names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(SigningIn, ALostResetAnswer, testing::ValuesIn(kLostAnswers),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(SigningIn, AResetThatCannotBeCheckedIsSettledAtTheNextTry) {
  Cloud.AddUser();
  AskForAResetCode();
  Cloud.Break("Identity.ConfirmForgotPassword", {.What = Fault::Kind::DropAnswer, .Times = 1});
  // The app settles a lost answer by signing in with the password that the reset sent. With that
  // sign-in dropped as well it cannot tell, so it reports the lost connection and stays.
  Cloud.Break("Identity.InitiateAuth", {.What = Fault::Kind::Drop, .Times = 1});
  SendCode(Cloud.LastCode(kEmail));
  EXPECT_EQ(ReadToast(), UI::kNoInternetMessage);
  EXPECT_EQ(CurrentScreen(), ScreenNames::ConfirmationCodeScreen);

  Tap("nextButton");  // The code is spent, on the password that this reset sent.
  WaitForScreen(ScreenNames::CreatePasswordScreen);
  Fill("passwordField", kNewPassword);
  Fill("confirmPasswordField", kNewPassword);
  Tap("SAVE");
  WaitForScreen(ScreenNames::GenderScreen);
  // The second request carries a spent code and is refused; the sign-in after it shows that the
  // first one had worked.
  EXPECT_EQ(Cloud.Requests("Identity.ConfirmForgotPassword").size(), 2u);
}

TEST_F(SigningIn, AnAbandonedResetLeavesNothingBehind) {
  OpenSignIn();
  OpenForgotPassword();
  Fill("emailField", kEmail);
  Tap("nextButton");
  ReadToast();  // There is no such account yet.
  Tap("Back");
  WaitForScreen(ScreenNames::UserLoginScreen);
  Tap("Back");
  WaitForScreen(ScreenNames::WelcomeScreen);

  // The same address now signs up, and its code must lead to the birthday. A leftover of the reset
  // would treat it as a reset code instead.
  GoToSignUp();
  SendByEmail(ScreenNames::ConfirmationCodeScreen);
  SendTheMailedCode(ScreenNames::BirthdayScreen);
}

TEST_F(SigningIn, InAHostAppAConfirmationSignsNobodyIn) {
  SignUpByEmail();
  const Account host = Cloud.AddUser("host@example.com");
  const QString apiKey = Cloud.Settings()["ApiKey"].toString();
  // The host's account has to be in place before the code is sent, or the confirmation would go on
  // to sign its own user in.
  ASSERT_TRUE(Await(Context().AccountService().Load(host.UserId, host.RefreshToken, apiKey)));
  SendTheMailedCode(ScreenNames::ConfirmationScreen);
  Picture("confirmed");
  EXPECT_EQ(Item("checkMark").property("fillAmount"), 1.0);
  // The state must exist, since it is dereferenced, and hold false.
  EXPECT_FALSE(*Context().StateManager().GetState<bool>(StateNames::UserLoggedIn));
  Tap("Continue");
  WaitForScreen(ScreenNames::GenderScreen);
}

}  // namespace
}  // namespace Kivos::Testing
