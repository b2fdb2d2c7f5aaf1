#pragma once

#include <functional>
#include <vector>

#include "support/journey.h"

namespace Kivos::Testing {

/// A change that is made at the far end, whose answer does not come back as it should, and what the toast says of it.
struct LostAnswer {
  const char* Name;
  Fault::Kind What;
  const char* Toast;
  /// One request that the fault hits.
  Fault Once() const {
    return {.What = What, .Answer = {504, R"({ "message": "Internal server error" })"}, .Times = 1};
  }
};
inline constexpr LostAnswer kLostAnswers[] = {
    {"Cut", Fault::Kind::CutAnswer, "No Internet connection!"},
    {"Dropped", Fault::Kind::DropAnswer, "No Internet connection!"},
    {"GatewayTimeout", Fault::Kind::AnswerAfter, "Service unavailable, please try again!"},
};

/// The steps through the account screens that several journeys share.
class AccountJourney : public Journey {
 protected:
  static constexpr auto kEmail = "ada@example.com";
  static constexpr auto kPassword = "correct-horse-1";
  /// What a toast says of a server that answered with an error.
  static constexpr auto kUnavailable = "Service unavailable, please try again!";
  static inline const Fault kServerError{.Answer = {500, R"({ "message": "Internal server error" })"}};

  /// A fault of one backend route, and what the toast says of it.
  struct RouteFault {
    const char* Route;
    Fault Break;
    QString Toast;
  };

  /// Breaks each route alone and taps `button`: the toast tells of that fault, and the screen stays. `afterEach` may
  /// check more.
  void ExpectEachToast(
      const std::vector<RouteFault>& cases, const QString& button, const QString& screen,
      const std::function<void()>& afterEach = [] {}) {
    for (const auto& [route, fault, toast] : cases) {
      SCOPED_TRACE(route);
      Cloud.Restore();
      Cloud.Break(route, fault);
      Tap(button);
      EXPECT_EQ(ReadToast(), toast);
      EXPECT_EQ(CurrentScreen(), screen);
      afterEach();
    }
  }

  void LaunchToWelcome() {
    Launch();
    WaitForScreen(ScreenNames::WelcomeScreen);
  }

  void OpenSignUp() {
    LaunchToWelcome();
    GoToSignUp();
  }

  void OpenSignIn() {
    LaunchToWelcome();
    GoToSignIn();
  }

  /// From the welcome page.
  void GoToSignUp() {
    Tap("Get started");
    WaitForScreen(ScreenNames::SignUpScreen);
  }
  void GoToSignIn() {
    Tap("I already have an account");
    WaitForScreen(ScreenNames::UserLoginScreen);
  }

  void FillInByEmail(const QString& password = kPassword) {
    Tap("Email");
    Fill("emailField", kEmail);
    Fill("passwordField", password);
  }

  /// Fills in the open form by email, sends it, and waits for the screen `next`.
  void SendByEmail(const QString& next) {
    FillInByEmail();
    Tap("nextButton");
    WaitForScreen(next);
  }

  void SignUpByEmail() {
    OpenSignUp();
    SendByEmail(ScreenNames::ConfirmationCodeScreen);
  }

  void SendCode(const QString& code) {
    Fill("codeField", code);
    Tap("nextButton");
  }

  /// Sends the last code that reached `kEmail`, and waits for the screen `next`.
  void SendTheMailedCode(const QString& next) {
    SendCode(Cloud.LastCode(kEmail));
    WaitForScreen(next);
  }

  /// Waits for the toast, and then until it and the spinner are gone.
  QString ReadToast() {
    const QString text = WaitForToast();
    WaitFor("the toast to go", [this] { return !Shows("errorToast"); });
    EXPECT_FALSE(Shows("Please wait"));
    return text;
  }

  /// Holds the route's request for a picture of the busy screen.
  void TapAndPictureBusy(const QString& button, const QString& route, const QString& picture) {
    Cloud.Stall(route);
    Tap(button);
    Picture(picture);
    EXPECT_TRUE(Shows("Please wait"));
    Cloud.Restore(route);
  }

  bool IsUsable(const QString& name) const { return Item(name).isEnabled(); }
};

}  // namespace Kivos::Testing
