#include "ui/account/confirmation/confirmation_code_model.h"

#include "core/app_context.h"
#include "services/accounts/account_service.h"
#include "ui/account/common/account_flow.h"
#include "ui/account/login/user_account_model.h"

namespace Kivos::UI {

void ConfirmationCodeModel::SubscribeAll() {
  Core::EventBus& bus = Context().EventBus();
  bus.Subscribe(EventTypes::SendConfirmationCode, this, &ConfirmationCodeModel::SendCode);
  bus.Subscribe(EventTypes::ConfirmationLoginRequest, this, &ConfirmationCodeModel::SignIn);
  bus.Subscribe(EventTypes::ResendConfirmationCode, this, &ConfirmationCodeModel::ResendCode);
}

void ConfirmationCodeModel::UnsubscribeAll() {
  Context().EventBus().UnsubscribeAll(this);
}

Task<> ConfirmationCodeModel::SendCode(QString code) {
  if (ActivePasswordReset()) co_return co_await ConfirmReset(code);
  const QString result =
      co_await ResultOf(Context().AccountService().ConfirmSignUp(Context().UserAccountModel().UserName, code));
  Context().EventBus().Fire(EventTypes::ConfirmationCodeResponse, result);
}

Task<> ConfirmationCodeModel::ConfirmReset(QString code) {
  Core::TemporaryPasswordState reset = *ActivePasswordReset();
  // Every try of one reset sends the same password, by which the account service tells whether a try whose answer
  // was lost went through.
  if (reset.TempPassword.isEmpty()) reset.GenerateNewTempPassword();
  Context().StateManager().SetState(StateNames::ForgottenPasswordFlow, reset);

  const QString result = co_await ResultOf(Context().AccountService().ConfirmForgotPassword(
      Context().UserAccountModel().UserName, reset.TempPassword, code));
  if (!result.isEmpty()) co_return Context().EventBus().Fire(EventTypes::ConfirmationShowError, result);
  // The old password is gone now, so the reset goes on even if the user has pressed Back meanwhile.
  Context().StateManager().SetState(StateNames::ForgottenPasswordFlow, reset);
  co_await GoTo(ScreenNames::CreatePasswordScreen, TransitionType::SlideLeft);
}

Task<> ConfirmationCodeModel::SignIn() {
  const QString result = co_await ResultOf(SignInAndLookUp());
  Context().EventBus().Fire(EventTypes::ConfirmationLoginResponse, result);
  // An account confirmed just now owes its birthday, but one that counts as confirmed already may have been finished
  // on another device.
  if (result.isEmpty()) co_await Context().AutoLoginService().DefineTransition(*signedIn_);
}

Task<QString> ConfirmationCodeModel::SignInAndLookUp() {
  const UserAccountModel& account = Context().UserAccountModel();
  const QString result = co_await Context().AccountService().SignIn(account.UserName, account.Password);
  if (result.isEmpty()) signedIn_ = co_await Services::AutoLoginService::LookUp();
  co_return result;
}

Task<> ConfirmationCodeModel::ResendCode() {
  Services::AccountService& accounts = Context().AccountService();
  const QString userName = Context().UserAccountModel().UserName;
  const QString result = co_await ResultOf(ActivePasswordReset() ? accounts.ForgotPassword(userName)
                                                                 : accounts.ResendConfirmationCode(userName));
  Context().EventBus().Fire(EventTypes::ResendConfirmationCodeResponse, result);
}

}  // namespace Kivos::UI
