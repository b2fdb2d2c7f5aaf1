/*
 * Walks new users from the welcome page to the dressed avatar, and breaks the way at each request
 * that it depends on. Most tests pair one fault in `Cloud` with one tap, then compare the toast
 * and the screen with what `Cloud` really holds. The central rule is that a change whose answer is
 * lost may have been made, so the next step finds out instead of blindly repeating it. Request
 * counts guard that rule, as they show a change sent twice even when the screens look right. Three
 * parameterised suites share one fixture and run it over the same set of lost answers.
 */
#include <QClipboard>
#include <QGuiApplication>

#include "account_journey.h"
#include "avatar/uma_map.h"
#include "platform/links.h"
#include "services/accounts/account_service.h"
#include "ui/account/login/user_account_model.h"

namespace Kivos::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using SignUp = AccountJourney;

TEST_F(SignUp, ByEmailLeadsToTheDressedAvatar) {
  // Fixed before the launch, because the birthday takes its month and day from the clock: only the
  // year is tapped further down, and the full date is checked.
  Engine::FrameLoop::Instance().SetUtcNow(QDateTime({2026, 5, 15}, {12, 0}));
  LaunchToWelcome();
  Picture("welcome");
  GoToSignUp();
  Picture("sign-up-empty");
  EXPECT_FALSE(IsUsable("nextButton"));
  FillInByEmail();
  Picture("sign-up-email");
  // `displayText` is what the field paints, so the typed password must not be readable in it.
  EXPECT_EQ(Item("passwordField").property("displayText").toString().count("horse"), 0);
  TapAndPictureBusy("nextButton", "Identity.SignUp", "sign-up-busy");

  WaitForScreen(ScreenNames::ConfirmationCodeScreen);
  Picture("code-empty");
  EXPECT_TRUE(Shows(kEmail));
  Type(Cloud.LastCode(kEmail));  // The field has the caret already.
  Picture("code");
  TapAndPictureBusy("nextButton", "Identity.ConfirmSignUp", "code-busy");

  WaitForScreen(ScreenNames::BirthdayScreen);
  // Confirmed and signed in, the account still has no birthday; it is written only by the tap on
  // Continue.
  EXPECT_EQ(Cloud.Attribute(kEmail, "birthdate"), "");
  Tap("2006");
  Picture("birthday", 1s);
  TapAndPictureBusy("Continue", "Identity.UpdateUserAttributes", "birthday-busy");

  WaitForScreen(ScreenNames::GenderScreen);
  // Looks at the request as well as at the stored attribute, so the date is known to come from the
  // app.
  EXPECT_THAT(Cloud.Requests("Identity.UpdateUserAttributes").back().Body.toStdString(), HasSubstr("2006-05-15"));
  EXPECT_EQ(Cloud.Attribute(kEmail, "birthdate"), "2006-05-15");
  Picture("body-type");
  // Held before the choice is made; otherwise the preload page could finish and leave before it is
  // pictured.
  Cloud.Stall("wearables/");
  TapAndPictureBusy("Non-binary", "CreateAvatar", "body-type-busy");

  WaitForScreen(ScreenNames::PreloadAssetsScreen);
  // Makes sure that a download is really pending. Without it the missing 100% below could just
  // mean that nothing had begun.
  ASSERT_TRUE(Cloud.WaitForRequests("wearables/"));
  Picture("preload", 2s);
  EXPECT_FALSE(Shows("100%"));
  Cloud.Restore();

  WaitForScreen(ScreenNames::AtelixRuzoduDcreen);
  // The Non-binary choice made above is expected to give the default definition of "male".
  const auto expected = Context().AvatarDefinitionManager().GetDefaultKivoForBodyType("male");
  // `AddUser` serves as a lookup here: it yields the id of the account that has just signed up,
  // whose single avatar must match the default exactly.
  EXPECT_THAT(Cloud.AvatarDefinitions(Cloud.AddUser().UserId), ElementsAre(expected->ToJson()));
  // A superset, since the avatar may wear more than the definition names.
  EXPECT_THAT(Context().AvatarDefinitionManager().GetCurrentKivoClothing(), testing::IsSupersetOf(*expected->Clothes));
  // Comes last so that it covers the log of the whole journey.
  EXPECT_FALSE(Log.Contains(kPassword));
}

// The phone number is built from a country, typed digits and pasted digits, and the form is sent
// from the keyboard.
TEST_F(SignUp, ByPhoneWithAChosenCountryAndTheKeyboard) {
  OpenSignUp();
  Tap("countryCode");
  WaitForScreen(ScreenNames::CountryCodeScreen);
  Picture("countries");
  Tap("United Kingdom");
  WaitForScreen(ScreenNames::SignUpScreen);
  EXPECT_EQ(TextOf("countryCode"), "GB +44");

  // The letter is dropped, which leaves 7700. The pasted text loses its hyphen and adds 900123,
  // giving the ten digits expected below.
  Fill("phoneField", "77a00");
  QGuiApplication::clipboard()->setText("900-123");
  Press(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(TextOf("phoneField"), "7700900123");
  Press(Qt::Key_Tab);
  Type(kPassword);
  Picture("sign-up-phone");
  Press(Qt::Key_Return);

  WaitForScreen(ScreenNames::ConfirmationCodeScreen);
  Picture("code-phone");
  EXPECT_TRUE(Shows("<b>Change phone number </b>or <b>resend code.</b>"));
  // The provider knows the account under the chosen prefix, +44, followed by those ten digits.
  Type(Cloud.LastCode("+447700900123"));
  Press(Qt::Key_Return);
  WaitForScreen(ScreenNames::BirthdayScreen);
}

TEST_F(SignUp, ShowsOneFieldErrorAtATimeForTwoSeconds) {
  constexpr auto kPhoneError = "That phone number doesn't look right.";
  constexpr auto kTooShort = "Use at least 8 characters.";
  OpenSignUp();
  // Both fields are wrong at once, and only the phone number's error may show.
  Fill("phoneField", "12");
  Fill("passwordField", "short-1");
  Press(Qt::Key_Return);
  Picture("sign-up-field-error");
  EXPECT_TRUE(Shows(kPhoneError));
  EXPECT_FALSE(Shows(kTooShort));
  Advance(2s);
  EXPECT_FALSE(Shows(kPhoneError));

  // "short-1" has a number but just 7 characters; "lettersonly" has 11 characters and no number.
  // Each breaks exactly one rule.
  for (const auto& [password, error] : {std::pair("short-1", kTooShort), {"lettersonly", "Add at least one number."}}) {
    Fill("passwordField", password);
    Press(Qt::Key_Return);
    EXPECT_TRUE(Shows(error)) << password;
    Picture(QString("sign-up-field-error-") + password, 0s);
    // A little over the two seconds that an error stays, so the next round starts with none
    // showing.
    Advance(2100ms);
  }
  // Everything was stopped on the page, so the provider has seen no sign-up.
  EXPECT_TRUE(Cloud.Requests("Identity.SignUp").empty());
  EXPECT_TRUE(Cloud.Requests("Probe").empty()) << "the welcome page was left within its first second";
}

TEST_F(SignUp, ARefusalClosesNextUntilTheNameIsEdited) {
  // The address is taken before the form is opened, so the first try is refused by the provider
  // itself.
  Cloud.AddUser(kEmail);
  OpenSignUp();
  FillInByEmail();
  Tap("nextButton");
  EXPECT_THAT(WaitForToast().toStdString(), HasSubstr("already exists"));
  Picture("sign-up-error");
  EXPECT_FALSE(IsUsable("nextButton"));

  Fill("emailField", "grace@example.com");
  // Next is still closed at this point: the first Return ends the edit of the name, which opens
  // it, and the second sends the form.
  Press(Qt::Key_Return);
  Press(Qt::Key_Return);
  WaitForScreen(ScreenNames::ConfirmationCodeScreen);
  Tap("Change email");  // A screen reader hears what the hint says.
  WaitForScreen(ScreenNames::SignUpScreen);
  EXPECT_EQ(TextOf("emailField"), "grace@example.com");
  Tap("Back");
  WaitForScreen(ScreenNames::WelcomeScreen);
}

TEST_F(SignUp, AnErrorSaysPhoneNumberAndAnyMediumLeadsOn) {
  // Carries the attribute's raw name twice, to show that each underscore is turned into a space
  // before the text reaches the toast.
  constexpr auto kRefusal = R"({"__type": "InvalidParameterException",
                                "message": "Invalid phone_number format; phone_number must begin with +"})";
  // The provider chooses how the code goes, whatever the tab.
  constexpr auto kCodeBySms = R"({"UserConfirmed": false, "UserSub": "someone", "CodeDeliveryDetails":
                                  {"AttributeName": "phone_number", "DeliveryMedium": "SMS", "Destination": "+*0123"}})";
  OpenSignUp();
  FillInByEmail();
  Cloud.Break("Identity.SignUp", {.Answer = {400, kRefusal}, .Times = 1});
  Tap("nextButton");
  EXPECT_EQ(ReadToast(), "Invalid phone number format; phone number must begin with +");
  // Counts as a refusal, so Next closes until the name is edited, as it is below.
  EXPECT_FALSE(IsUsable("nextButton"));

  Cloud.Break("Identity.SignUp", {.Answer = {200, kCodeBySms}, .Times = 1});
  Fill("emailField", kEmail);
  Press(Qt::Key_Return);
  Press(Qt::Key_Return);
  WaitForScreen(ScreenNames::ConfirmationCodeScreen);
  // The user signed up by email, but the answer says that the code went by SMS, and the code page
  // follows the answer. The mismatch is logged and stops nothing.
  EXPECT_TRUE(Context().UserAccountModel().PhoneMode);
  EXPECT_TRUE(Log.Contains("Confirmation code delivery medium is SMS, but we think we used Email to signup."));
}

TEST_F(SignUp, FiveWrongCodesTurnNextIntoResend) {
  SignUpByEmail();
  // Six characters but only five digits, so the page refuses it by itself, and none of the five
  // attempts below is used up.
  Type("12x345");
  Press(Qt::Key_Return);
  Picture("code-field-error");
  EXPECT_TRUE(Shows("The code has six digits."));
  EXPECT_FALSE(IsUsable("nextButton"));

  for (int attempt = 0; attempt < 5; ++attempt) {
    // Read at the start of each round, so the label is known to be unchanged after one to four
    // wrong codes and to turn only after the fifth.
    EXPECT_EQ(TextOf("nextButton"), "NEXT");
    // Picks whichever of the two codes was not mailed.
    SendCode(Cloud.LastCode(kEmail) == "111111" ? "222222" : "111111");
    WaitForToast();
    if (attempt == 4) Picture("code-error");
    EXPECT_THAT(ReadToast().toStdString(), HasSubstr("Invalid verification code"));
  }
  Tap("RESEND CODE");
  // The label is back at once, before the new code has arrived.
  EXPECT_EQ(TextOf("nextButton"), "NEXT");
  WaitFor("the new code", [&] { return !Shows("Please wait"); });
  EXPECT_EQ(Cloud.Requests("Identity.ResendConfirmationCode").size(), 1u);
  SendTheMailedCode(ScreenNames::BirthdayScreen);
}

TEST_F(SignUp, GetsThroughWhenTheNetworkFailsAtEachRequestInTurn) {
  // Restores everything before it drops the route, so just one route is broken and the flow
  // reaches exactly that step. The final check that the route was asked ties the toast to it.
  // Without a button the app is expected to send the request by itself.
  const auto failsOffline = [this](const QString& route, const QString& button, const QString& picture = {}) {
    SCOPED_TRACE(route.toStdString());
    Cloud.Restore();
    Cloud.Drop(route);
    if (!button.isEmpty()) Tap(button);
    WaitForToast();
    if (!picture.isEmpty()) Picture(picture);
    EXPECT_EQ(ReadToast(), UI::kNoInternetMessage);
    EXPECT_FALSE(Cloud.Requests(route).empty());
  };
  // Clears the last fault and repeats the step, which must now lead on from where it failed.
  const auto succeeds = [this](const QString& button, const QString& nextScreen) {
    Cloud.Restore();
    Tap(button);
    WaitForScreen(nextScreen);
  };

  LaunchToWelcome();
  // The welcome page sends this request by itself, so there is no button to tap.
  failsOffline("Probe", {}, "welcome-offline");
  succeeds("Get started", ScreenNames::SignUpScreen);
  FillInByEmail();
  failsOffline("Identity.SignUp", "nextButton");
  succeeds("nextButton", ScreenNames::ConfirmationCodeScreen);

  failsOffline("Identity.ResendConfirmationCode", "Resend code");
  Fill("codeField", Cloud.LastCode(kEmail));
  // Five failures would be enough to turn the button into a resend button; each tap finds it by
  // its label NEXT, so the label has to survive them all.
  for (int i = 0; i < 5; ++i) failsOffline("Identity.ConfirmSignUp", "NEXT");  // None of them costs an attempt.
  // The sign-in that follows looks the account up before it goes on.
  for (const char* route : {"Identity.InitiateAuth", "GetUsers", "GetRuzodud", "Identity.GetUser"})
    failsOffline(route, "NEXT");
  // The code was accepted during the loop above, so these repeated taps go on with the sign-in of
  // an account that is already confirmed.
  succeeds("NEXT", ScreenNames::BirthdayScreen);

  failsOffline("Identity.UpdateUserAttributes", "Continue", "birthday-error");
  succeeds("Continue", ScreenNames::GenderScreen);

  failsOffline("GetRuzodud", "Male", "body-type-error");
  failsOffline("CreateAvatar", "Male");
  // Both tries with Male failed before an avatar was made. This tap is the first to create one,
  // which is why "female" is expected at the end.
  failsOffline("GetCloset", "Female", "preload-error");

  // From here on the app tries again by itself.
  EXPECT_EQ(CurrentScreen(), ScreenNames::PreloadAssetsScreen);
  for (const char* route : {"catalog-cloudfront.json", "ContentIndex", "wearables/"}) failsOffline(route, {});
  EXPECT_EQ(CurrentScreen(), ScreenNames::PreloadAssetsScreen);
  Cloud.Restore();
  WaitForScreen(ScreenNames::AtelixRuzoduDcreen);
  EXPECT_EQ(Context().UmaMap().ActiveAvatarDefinition->BodyTypeLabel, "female");
  // All the repeated taps have left one avatar.
  EXPECT_EQ(Cloud.AvatarDefinitions(Cloud.AddUser().UserId).size(), 1);
}

/// The provider makes the change, and its answer is lost on the way back or replaced by a gateway's.
class Lost : public AccountJourney, public testing::WithParamInterface<LostAnswer> {};
using ALostSignUpAnswer = Lost;

// Gives the tests of all three suites their suffix. GoogleTest wants a `std::string` that is
// unique within the suite.
std::string NameOf(const testing::TestParamInfo<LostAnswer>& info) {
  return info.param.Name;
}

// The account exists although the user has seen an error. The second tap has to find that out and
// go on to the code page instead of reporting a taken address.
TEST_P(ALostSignUpAnswer, IsTakenUpByTheNextTry) {
  OpenSignUp();
  FillInByEmail();
  Cloud.Break("Identity.SignUp", GetParam().Once());
  Tap("nextButton");
  // The toast depends on the kind of loss, so it comes with the parameter.
  EXPECT_EQ(ReadToast(), GetParam().Toast);
  EXPECT_THAT(Cloud.Usernames(), ElementsAre(kEmail));
  // Unlike a refusal, a lost answer must leave Next open, or there would be no second try.
  ASSERT_TRUE(IsUsable("nextButton"));

  Tap("nextButton");
  WaitForScreen(ScreenNames::ConfirmationCodeScreen);
  EXPECT_TRUE(Shows(kEmail));
  // The second tap asks for a new code instead of signing up again, and the code mailed last is
  // the one that is used next.
  EXPECT_EQ(Cloud.Requests("Identity.ResendConfirmationCode").size(), 1u);
  SendTheMailedCode(ScreenNames::BirthdayScreen);
  EXPECT_THAT(Cloud.Usernames(), ElementsAre(kEmail));
  EXPECT_EQ(Cloud.Requests("Identity.SignUp").size(), 1u) << "the provider is asked, and the sign-up not sent again";
  EXPECT_FALSE(Log.Contains(kPassword));
}

// The suites are aliases of one fixture class; their own names keep their tests and instances
// apart.
INSTANTIATE_TEST_SUITE_P(SignUp, ALostSignUpAnswer, testing::ValuesIn(kLostAnswers), NameOf);

using ALostConfirmation = Lost;

TEST_P(ALostConfirmation, IsTakenForMadeAndTheSignInDecides) {
  SignUpByEmail();
  Cloud.Break("Identity.ConfirmSignUp", GetParam().Once());
  SendCode(Cloud.LastCode(kEmail));
  EXPECT_EQ(ReadToast(), GetParam().Toast);
  EXPECT_EQ(TextOf("nextButton"), "NEXT");

  // The provider refuses the second try, since the account is confirmed already.
  Tap("nextButton");
  // The refusal alone does not stop the flow: the sign-in with the user's own password succeeds,
  // and that settles the matter.
  WaitForScreen(ScreenNames::BirthdayScreen);
  Tap("Continue");
  WaitForScreen(ScreenNames::GenderScreen);
  EXPECT_THAT(Cloud.Usernames(), ElementsAre(kEmail));
  EXPECT_FALSE(Cloud.Attribute(kEmail, "birthdate").isEmpty());
  // The lost request and the refused one. The birthday is still written once, and no new code is
  // asked for.
  EXPECT_EQ(Cloud.Requests("Identity.ConfirmSignUp").size(), 2u);
  EXPECT_EQ(Cloud.Requests("Identity.UpdateUserAttributes").size(), 1u);
  EXPECT_TRUE(Cloud.Requests("Identity.ResendConfirmationCode").empty());
}

INSTANTIATE_TEST_SUITE_P(SignUp, ALostConfirmation, testing::ValuesIn(kLostAnswers), NameOf);

// An account that is already confirmed may be the user's own after a lost answer, or somebody
// else's. The password decides, and here it is the wrong one.
TEST_F(SignUp, AConfirmedAccountOfSomebodyElseIsNotSignedInto) {
  SignUpByEmail();
  Cloud.Confirm(kEmail);  // As if they had confirmed it from another device.
  // Changed in the model behind the page, so the sign-in after the code uses a password that the
  // account does not have.
  Context().UserAccountModel().Password = "another-horse-2";
  SendCode("123456");
  EXPECT_EQ(ReadToast(), "Incorrect username or password.");
  EXPECT_EQ(CurrentScreen(), ScreenNames::ConfirmationCodeScreen);
  // Without a token nothing of the other account can have been opened.
  EXPECT_FALSE(Context().AccountService().AuthClient().IdToken());
}

using ALostBirthdayAnswer = Lost;

TEST_P(ALostBirthdayAnswer, IsSettledByTheAttributes) {
  SignUpByEmail();
  SendTheMailedCode(ScreenNames::BirthdayScreen);
  // Counted beforehand, because the sign-in after the code has already looked up the attributes.
  const std::size_t lookups = Cloud.Requests("Identity.GetUser").size();
  Cloud.Break("Identity.UpdateUserAttributes", GetParam().Once());
  Tap("Continue");
  WaitForScreen(ScreenNames::GenderScreen);
  EXPECT_FALSE(Shows("errorToast"));
  EXPECT_FALSE(Cloud.Attribute(kEmail, "birthdate").isEmpty());
  EXPECT_EQ(Cloud.Requests("Identity.UpdateUserAttributes").size(), 1u);
  // One lookup more than before: the app reads the attributes back, finds the birthday, and goes
  // on without a toast or a second write.
  EXPECT_EQ(Cloud.Requests("Identity.GetUser").size(), lookups + 1);
}

INSTANTIATE_TEST_SUITE_P(SignUp, ALostBirthdayAnswer, testing::ValuesIn(kLostAnswers), NameOf);

// A second tap during a slow request must not send the change again, and the late answer must
// still move the page on.
TEST_F(SignUp, EachStalledChangeIsSentOnceAndGoesOnWhenItsAnswerComes) {
  // Holds the route, taps twice, and lets the answer come.
  const auto stalled = [this](const QString& route, const QString& button) {
    SCOPED_TRACE(route.toStdString());
    // A route may have been used before, so the checks count from here and not from zero.
    const std::size_t before = Cloud.Requests(route).size();
    Cloud.Stall(route);
    Tap(button);
    // The second tap only means something while the first request is under way. A failed assertion
    // leaves this lambda, not the whole test.
    ASSERT_TRUE(Cloud.WaitForRequests(route, before + 1));
    EXPECT_TRUE(Shows("Please wait"));
    Tap(button);
    Advance(1s);
    // Lifts the fault from this route only; what was held is answered now.
    Cloud.Restore(route);
    WaitFor("the answer", [this] { return !Shows("Please wait"); });
    EXPECT_EQ(Cloud.Requests(route).size(), before + 1);
  };
  OpenSignUp();
  FillInByEmail();
  stalled("Identity.SignUp", "nextButton");
  WaitForScreen(ScreenNames::ConfirmationCodeScreen);
  stalled("Identity.ResendConfirmationCode", "Resend code");
  Fill("codeField", Cloud.LastCode(kEmail));
  stalled("Identity.ConfirmSignUp", "nextButton");
  WaitForScreen(ScreenNames::BirthdayScreen);
  stalled("Identity.UpdateUserAttributes", "Continue");
  WaitForScreen(ScreenNames::GenderScreen);
  EXPECT_THAT(Cloud.Usernames(), ElementsAre(kEmail));
}

// The user goes back while the confirmation is on its way. The account becomes confirmed all the
// same, with nobody on the code page to go on from there.
TEST_F(SignUp, AConfirmationThatLandsAfterBackStillLeadsToTheBirthday) {
  SignUpByEmail();
  QObject listener;
  bool answered = false;
  // Registered before the code is sent, so the answer cannot pass unseen.
  Context().EventBus().Subscribe(EventTypes::ConfirmationCodeResponse, &listener,
                                 [&](const QString& /*result*/) { answered = true; });
  Cloud.Stall("Identity.ConfirmSignUp");
  SendCode(Cloud.LastCode(kEmail));
  ASSERT_TRUE(Cloud.WaitForRequests("Identity.ConfirmSignUp"));
  Tap("Back");
  WaitForScreen(ScreenNames::SignUpScreen);
  Cloud.Restore();
  // Without this wait the journey could go on before the late answer has landed, and the case
  // would not be tested.
  WaitFor("the late answer", [&] { return answered; });

  // The only way on for a confirmed account is to sign in, and that comes to the birthday.
  Tap("Back");
  WaitForScreen(ScreenNames::WelcomeScreen);
  GoToSignIn();
  SendByEmail(ScreenNames::BirthdayScreen);
  // The sign-in goes straight to the birthday; the code is not sent again.
  EXPECT_EQ(Cloud.Requests("Identity.ConfirmSignUp").size(), 1u);
}

TEST_F(SignUp, ABirthdayThatCannotBeCheckedIsAskedForAgain) {
  SignUpByEmail();
  SendTheMailedCode(ScreenNames::BirthdayScreen);
  // The birthday is written but its answer is lost, and the lookup that would settle it is dropped
  // too. The app cannot know, so it stays on the page and says so.
  Cloud.Break("Identity.UpdateUserAttributes", {.What = Fault::Kind::DropAnswer, .Times = 1});
  Cloud.Break("Identity.GetUser", {.What = Fault::Kind::Drop, .Times = 1});
  Tap("Continue");
  EXPECT_EQ(ReadToast(), UI::kNoInternetMessage);
  EXPECT_EQ(CurrentScreen(), ScreenNames::BirthdayScreen);
  Tap("Continue");
  WaitForScreen(ScreenNames::GenderScreen);
}

TEST_F(SignUp, AnAccountConfirmedSinceTheLostAnswerIsRefused) {
  OpenSignUp();
  FillInByEmail();
  // The account is made by this request. Up to here the case equals a lost sign-up that the next
  // try may take up.
  Cloud.Break("Identity.SignUp", {.What = Fault::Kind::DropAnswer, .Times = 1});
  Tap("nextButton");
  EXPECT_EQ(ReadToast(), UI::kNoInternetMessage);

  // Now there is no code left to wait for, so the next try must be refused like any taken address.
  Cloud.Confirm(kEmail);
  Tap("nextButton");
  EXPECT_EQ(ReadToast(), "An account with the given email already exists.");
  EXPECT_EQ(CurrentScreen(), ScreenNames::SignUpScreen);
  EXPECT_FALSE(IsUsable("nextButton"));
  // The password is right, so a check by sign-in could leave a token behind; none may stay.
  EXPECT_FALSE(Context().AccountService().AuthClient().IdToken()) << "the check signed the user in";
  EXPECT_THAT(Cloud.Usernames(), ElementsAre(kEmail));
}

TEST_F(SignUp, OnlyItsOwnLostAnswerLetsAnExistingNameThrough) {
  // Somebody else has signed up with this address and not confirmed it yet.
  constexpr auto kTheirPassword = "their-password-2";
  OpenSignUp();
  FillInByEmail(kTheirPassword);
  Tap("nextButton");
  WaitForScreen(ScreenNames::ConfirmationCodeScreen);
  // Kept to show at the end that nothing done afterwards has replaced the code that the other
  // person is waiting for.
  const QString theirCode = Cloud.LastCode(kEmail);

  // A new run has sent no sign-up, so even the right password is refused.
  OpenSignUp();
  // Same address and same password as the account has, so only the missing record of a lost
  // sign-up can be the reason for the refusal.
  FillInByEmail(kTheirPassword);
  Tap("nextButton");
  EXPECT_THAT(ReadToast().toStdString(), HasSubstr("already exists"));

  // A lost sign-up with another password is not the one that made the account.
  Fill("emailField", kEmail);
  Fill("passwordField", kPassword);
  // `Drop` loses the request itself. The app has a lost sign-up to remember, but the existing
  // account was not made by it, and the different password tells the two apart.
  Cloud.Break("Identity.SignUp", {.What = Fault::Kind::Drop, .Times = 1});
  Tap("nextButton");
  EXPECT_EQ(ReadToast(), UI::kNoInternetMessage);
  Tap("nextButton");
  EXPECT_THAT(ReadToast().toStdString(), HasSubstr("already exists"));
  EXPECT_EQ(CurrentScreen(), ScreenNames::SignUpScreen);

  // A resend would have mailed a new code to somebody else's address, so there must be none.
  EXPECT_TRUE(Cloud.Requests("Identity.ResendConfirmationCode").empty());
  EXPECT_EQ(Cloud.LastCode(kEmail), theirCode);
  EXPECT_THAT(Cloud.Usernames(), ElementsAre(kEmail));
}

TEST_F(SignUp, TheBodyTypeChoiceTellsABackendErrorFromALostConnection) {
  // Has a birthday but no avatar, so the stored token leads straight to the body-type choice.
  const Account account = Cloud.AddUser();
  StoreToken(account.RefreshToken);
  Launch();
  WaitForScreen(ScreenNames::GenderScreen);
  // The rows follow the steps behind the tap: look for an avatar, create it, write its look. Each
  // failure has to leave the user on the choice, ready to tap again.
  ExpectEachToast(
      {
          {"GetRuzodud", kServerError, kUnavailable},
          {"GetRuzodud", {.What = Fault::Kind::Drop}, UI::kNoInternetMessage},
          {"CreateAvatar", kServerError, kUnavailable},
          {"CreateAvatar", {.What = Fault::Kind::Drop}, UI::kNoInternetMessage},
          // The avatar is made, and its look cannot be written.
          {"UpdateAvatar", kServerError, kUnavailable},
          {"UpdateAvatar", {.Answer = {404, R"({"message":"Not found"})"}}, kUnavailable},
          {"UpdateAvatar", {.What = Fault::Kind::Drop}, UI::kNoInternetMessage},
      },
      "Male", ScreenNames::GenderScreen);
  // The preload page tries again by itself until it has all it needs.
  Cloud.Restore();
  // The choice succeeds now, and the failure belongs to the preload page, which shows its toast
  // without going back.
  Cloud.Fail("GetCloset");
  Tap("Male");
  EXPECT_EQ(ReadToast(), QString(kUnavailable));
  EXPECT_EQ(CurrentScreen(), ScreenNames::PreloadAssetsScreen);
  // No tap in here: each toast comes from a try that the page makes by itself after the previous
  // route has been restored.
  for (const char* route : {"catalog-cloudfront.json", "ContentIndex"}) {
    SCOPED_TRACE(route);
    Cloud.Restore();
    Cloud.Fail(route);
    EXPECT_EQ(ReadToast(), QString(kUnavailable));
    EXPECT_FALSE(Cloud.Requests(route).empty());
  }
  Cloud.Restore();
  WaitForScreen(ScreenNames::AtelixRuzoduDcreen);
  // The failed writes of the look came after an avatar had been made, so the later tries must have
  // taken that one up instead of making more.
  EXPECT_EQ(Cloud.AvatarDefinitions(account.UserId).size(), 1);
}

// Leaving the page ends the editing and so triggers the check of the three digits; its error must
// not be waiting when the page opens again.
TEST_F(SignUp, TheCodePageComesBackWithoutAnOldError) {
  SignUpByEmail();
  Type("123");
  Tap("Back");  // Which ends the editing of a code that is too short.
  WaitForScreen(ScreenNames::SignUpScreen);
  Fill("passwordField", kPassword);
  Tap("Resend code");
  WaitForScreen(ScreenNames::ConfirmationCodeScreen);
  EXPECT_FALSE(Shows("The code has six digits."));
}

TEST_F(SignUp, APartnersLinkIsGreeted) {
  // Has to be set before the launch, during which the app picks it up.
  Platform::SetLaunchLink("kivos://open/giphy/stickers");
  LaunchToWelcome();
  Picture("welcome-partner");
  Tap("Get started");
  // Gives a page change time to happen, so that staying on the welcome page means something.
  Advance(1s);
  EXPECT_EQ(CurrentScreen(), ScreenNames::WelcomeScreen) << "the popup covers the page";
  // Closes the popup, after which the way to sign-up is open as usual.
  Tap("Let's go");
  GoToSignUp();
}

}  // namespace
}  // namespace Kivos::Testing
