/*
 * Follows the country code from the list where it is chosen to the forms that show it and the user
 * name they publish. The list is one screen shared by the sign-in, sign-up and forgotten-password
 * forms, so the tests check both where it returns to and which forms a choice reaches. A form
 * joins code and typed digits into the user name, which is read from the shared account model.
 */
#include "account_journey.h"
#include "ui/account/country/country_code_screen.h"
#include "ui/account/login/user_account_model.h"

namespace Kivos::Testing {
namespace {

class CountryCodes : public AccountJourney {
 protected:
  static constexpr auto kPhoneError = "That phone number doesn't look right.";

  void OpenTheList() {
    Tap("countryCode");
    WaitForScreen(ScreenNames::CountryCodeScreen);
  }
  // `form` is the screen that is expected back, which must be the one the list was opened from.
  void Choose(const QString& country, const QString& form) {
    OpenTheList();
    Tap(country);
    WaitForScreen(form);
  }
  qsizetype Rows() const { return Engine::Descendants<UI::CountryCodeEntry>(&Item("countryList")).size(); }
  static QString UserName() { return Context().UserAccountModel().UserName; }
};

TEST_F(CountryCodes, AChoiceReachesEveryFormThatHasBeenShown) {
  Cloud.AddAvatar(Cloud.AddUser("+447700900123").UserId, "male", R"({"BodyTypeLabel":"male","Clothes":[]})");
  OpenSignIn();
  Fill("phoneField", "12");
  OpenTheList();  // Leaving the field shows its error.
  // Compared with a later opening, so that a list that fills itself twice is noticed.
  const qsizetype rows = Rows();
  Advance(2100ms);
  Tap("United Kingdom");
  WaitForScreen(ScreenNames::UserLoginScreen);
  EXPECT_EQ(TextOf("countryCode"), "GB +44");
  EXPECT_FALSE(Shows(kPhoneError)) << "a country is no occasion to complain";

  Fill("phoneField", "7700900123");
  Fill("passwordField", kPassword);
  Press(Qt::Key_Return);
  WaitForScreen(ScreenNames::AtelixRuzoduDcreen);
  EXPECT_EQ(UserName(), "+447700900123");

  // The editor's offer to back the avatar up leads to the sign-up form, while the sign-in form keeps its number.
  Context().EventBus().Fire(EventTypes::AtelixBackUpYourKivo);
  WaitForScreen(ScreenNames::SignUpScreen);
  EXPECT_EQ(TextOf("countryCode"), "US +1");
  OpenTheList();
  EXPECT_EQ(Rows(), rows);
  Tap("Anguilla");
  WaitForScreen(ScreenNames::SignUpScreen);
  EXPECT_EQ(TextOf("countryCode"), "AI +1-264");
  // The choice was made from the sign-up form, yet it also reaches the sign-in form, which still
  // holds 7700900123. The hyphen of "+1-264" is dropped when the two are joined.
  EXPECT_EQ(UserName(), "+12647700900123") << "the sign-in form publishes its number anew";

  Tap("Back");
  WaitForScreen(ScreenNames::AtelixRuzoduDcreen);
  // Going back must also clear the mark of the backup offer, or it would outlast the visit.
  EXPECT_FALSE(Context().StateManager().HasState(StateNames::BackupYourKivoPressed));
}

TEST_F(CountryCodes, TheListReturnsToTheFormThatOpenedIt) {
  OpenSignIn();
  Tap("Forgot your password?");
  WaitForScreen(ScreenNames::ForgotPasswordScreen);
  OpenTheList();
  // Leaving without a choice has to find the way back just as a choice does.
  Tap("Back");
  WaitForScreen(ScreenNames::ForgotPasswordScreen);
  Choose("Germany", ScreenNames::ForgotPasswordScreen);
  EXPECT_EQ(TextOf("countryCode"), "DE +49");
  Fill("phoneField", "15123456789");
  Press(Qt::Key_Return);
  ASSERT_TRUE(Cloud.WaitForRequests("Identity.ForgotPassword"));
  EXPECT_EQ(UserName(), "+4915123456789");
}

TEST_F(CountryCodes, ANumberIsJudgedWithItsCountryCode) {
  OpenSignUp();
  Choose("Singapore", ScreenNames::SignUpScreen);
  Fill("phoneField", "91234567");  // Too short to pass alone.
  Fill("passwordField", kPassword);
  ASSERT_TRUE(IsUsable("nextButton"));
  Press(Qt::Key_Return);
  WaitForScreen(ScreenNames::ConfirmationCodeScreen);
  // A code sent to the full number shows that +65 and the eight digits were joined before the
  // request.
  EXPECT_FALSE(Cloud.LastCode("+6591234567").isEmpty());
}

}  // namespace
}  // namespace Kivos::Testing
