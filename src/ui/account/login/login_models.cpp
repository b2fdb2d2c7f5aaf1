/*
 * Answers the request events of the login screens. A handler reads the credentials from the shared
 * `UserAccountModel`, awaits the account service, and then changes the screen or fires a response
 * event. The request events carry no credentials, so these must have been published beforehand.
 * Results travel as text, "" meaning success, except that a successful sign-up gives a number. The
 * models share one back event, so its handlers compare the sender's name before they act.
 */
#include "ui/account/login/login_models.h"

#include "core/app_context.h"
#include "engine/runtime/waits.h"
#include "platform/log.h"
#include "services/accounts/account_service.h"
#include "services/accounts/auto_login_service.h"
#include "ui/account/common/account_flow.h"
#include "ui/account/login/base_login_events.h"
#include "ui/account/login/user_account_model.h"
#include "ui/framework/popups/failure_message.h"

namespace Kivos::UI {

// Derived overrides must call this as well, or their screen's request for a new code goes
// unanswered.
void BaseLoginModel::SubscribeAll() {
  Context().EventBus().Subscribe(EventTypes::BaseLoginResendConfCode, this, &BaseLoginModel::ResendCode);
}

void BaseLoginModel::UnsubscribeAll() {
  Context().EventBus().UnsubscribeAll(this);
}

Task<> BaseLoginModel::ResendCode() {
  UserAccountModel& account = Context().UserAccountModel();
  const QString result = co_await ResultOf(Context().AccountService().ResendConfirmationCode(account.UserName));
  // The name "+14155550123" has no '@', so `PhoneMode` becomes true; an e-mail address makes it
  // false. After an error the flag keeps its value.
  if (result.isEmpty()) {
    // No sign-up in this run has said so, and the next screen words its hint by it.
    account.PhoneMode = !account.UserName.contains('@');
    co_await GoTo(ScreenNames::ConfirmationCodeScreen, TransitionType::SlideLeft);
  }
  // Fired after success too, so that the form can end its request. The name lets a form pick out
  // the answer of its own model.
  Context().EventBus().Fire(EventTypes::BaseLoginResendConfCodeResponse, BaseLoginEventData{name_, result}.Serialize());
}

void SignUpModel::SubscribeAll() {
  BaseLoginModel::SubscribeAll();
  Context().EventBus().Subscribe(EventTypes::SignUpNextButtonClick, this, &SignUpModel::SendSignUpRequest);
  Context().EventBus().Subscribe(EventTypes::SignUpBackButtonClick, this, &SignUpModel::BackButtonClick);
}

Task<> SignUpModel::SendSignUpRequest() {
  LogInfo("LoginModel: Received request to Sign Up");
  const UserAccountModel& account = Context().UserAccountModel();
  Services::AccountService::MultiTypeResponse response;
  try {
    response = co_await Context().AccountService().SignUp(account.UserName, account.Password);
  } catch (const Error& error) {
    LogError(error.Message());
    // The sign-up form recognises this text with `IsFailureMessage` and then leaves the Next
    // button's gate open for another try.
    response.message = FailureMessage(error);
  }
  // Codes from 1 up say how the confirmation code was sent: 2 reaches the listeners as 2.0, for
  // e-mail. With 0 or less they get the message instead.
  if (response.code < 1) {
    Context().EventBus().Fire(EventTypes::SignUpResponseMessage, response.message);
  } else {
    Context().EventBus().Fire(EventTypes::SignUpResponseCode, static_cast<float>(response.code));
  }
}

Task<> SignUpModel::BackButtonClick(QString senderName) {
  if (senderName != ScreenNames::SignUpScreen) co_return;
  // Read before it is removed, since this state alone decides where Back leads. Removing it keeps
  // a later visit from being sent to the same place.
  const bool cameFromEditor = Context().StateManager().HasState(StateNames::BackupYourKivoPressed);
  Context().StateManager().RemoveState(StateNames::BackupYourKivoPressed);
  co_await GoTo(cameFromEditor ? ScreenNames::AtelixRuzoduDcreen : ScreenNames::WelcomeScreen,
                TransitionType::SlideRight);
}

UserLoginModel::UserLoginModel() : BaseLoginModel("UserLoginModel") {
  UserLoginEnabled();
}

void UserLoginModel::SubscribeAll() {
  BaseLoginModel::SubscribeAll();
  Core::EventBus& bus = Context().EventBus();
  bus.Subscribe(EventTypes::UserLoginRequest, this, &UserLoginModel::SendLoginRequest);
  bus.Subscribe(EventTypes::UserLoginEnabled, this, &UserLoginModel::UserLoginEnabled);
  bus.Subscribe(EventTypes::UserLoginForgottenPassword, this, &UserLoginModel::ForgottenPassword);
  bus.Subscribe(EventTypes::SignUpBackButtonClick, this, &UserLoginModel::BackButtonClick);
  // The screen fired this before the model could hear it. A reset that was left on would take the next sign-up's code.
  UserLoginEnabled();
}

// Reports errors only. The "" that tells the form of a success is fired by the callback given to
// the automatic sign-in service.
Task<> UserLoginModel::SendLoginRequest() {
  const QString result = co_await ResultOf(SignInAndGoOn());
  if (!result.isEmpty()) Context().EventBus().Fire(EventTypes::UserLoginResponse, result);
}

Task<QString> UserLoginModel::SignInAndGoOn() {
  const UserAccountModel& account = Context().UserAccountModel();
  const QString result = co_await Context().AccountService().SignIn(account.UserName, account.Password);
  if (result.isEmpty()) {
    // No `GoTo` follows here, because this service picks the next screen.
    co_await Context().AutoLoginService().Login(
        [] { Context().EventBus().Fire(EventTypes::UserLoginResponse, QString()); });
  }
  co_return result;
}

// Drops the state that `ForgotPasswordModel` sets. Besides the two calls in this class, the
// sign-in form asks for it whenever it is enabled with its model loaded.
void UserLoginModel::UserLoginEnabled() {
  Context().StateManager().RemoveState(StateNames::ForgottenPasswordFlow);
}

// Hands on the tab that was open on the sign-in form: from the e-mail tab `inputMode` is 2, and
// the reset form opens on e-mail as well. `GoTo` is not awaited, so the delay counts from the
// start of the transition.
Task<> UserLoginModel::ForgottenPassword(float inputMode) {
  Forget(GoTo(ScreenNames::ForgotPasswordScreen, TransitionType::SlideLeft));
  co_await Delay(1ms);  // The form listens only once it has started.
  Context().EventBus().Fire(EventTypes::BaseLoginSetInputMode, inputMode);
}

Task<> UserLoginModel::BackButtonClick(QString senderName) {
  if (senderName == ScreenNames::UserLoginScreen) co_await GoTo(ScreenNames::WelcomeScreen, TransitionType::SlideRight);
}

// This class does not derive from `BaseLoginModel`, so it answers no request for a new
// confirmation code.
void ForgotPasswordModel::SubscribeAll() {
  Context().EventBus().Subscribe(EventTypes::ForgotPasswordNext, this, &ForgotPasswordModel::ForgottenPassword);
  Context().EventBus().Subscribe(EventTypes::SignUpBackButtonClick, this, &ForgotPasswordModel::BackButtonClick);
}

void ForgotPasswordModel::UnsubscribeAll() {
  Context().EventBus().UnsubscribeAll(this);
}

Task<> ForgotPasswordModel::ForgottenPassword() {
  // Set before the request is sent, so that the check after the wait can tell whether the reset is
  // still wanted: returning to the sign-in form removes the state.
  Context().StateManager().SetState(StateNames::ForgottenPasswordFlow, Core::TemporaryPasswordState{.IsActive = true});
  const QString result =
      co_await ResultOf(Context().AccountService().ForgotPassword(Context().UserAccountModel().UserName));
  if (!result.isEmpty()) {
    Context().EventBus().Fire(EventTypes::ForgotPasswordSendCodeResponse, result);
  } else if (ActivePasswordReset()) {  // Not if the user has gone back meanwhile.
    co_await GoTo(ScreenNames::ConfirmationCodeScreen, TransitionType::SlideLeft);
  }
}

Task<> ForgotPasswordModel::BackButtonClick(QString senderName) {
  if (senderName == ScreenNames::ForgotPasswordScreen)
    co_await GoTo(ScreenNames::UserLoginScreen, TransitionType::SlideRight);
}

}  // namespace Kivos::UI
