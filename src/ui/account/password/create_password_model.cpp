/*
 * Handles the request for a new password on one of two paths, chosen by whether a password reset
 * is active. During a reset the temporary password is replaced, the user signs in and is looked
 * up, and the flow moves on. Otherwise one service call makes the change and its result goes back
 * to the screen. Result strings are empty on success and hold the error text otherwise.
 */
#include "ui/account/password/create_password_model.h"

#include "core/app_context.h"
#include "services/accounts/account_service.h"
#include "services/accounts/auto_login_service.h"
#include "ui/account/common/account_flow.h"
#include "ui/account/login/user_account_model.h"

namespace Kivos::UI {
namespace {

/// The account's password as far as we know: the temporary one, until a change has succeeded.
QString& CurrentPassword() {
  // Looked up on every call, because the reset may end while a caller waits for the network. The
  // returned reference lets ChangePassword record which password the account has reached.
  Core::TemporaryPasswordState* reset = ActivePasswordReset();
  if (!reset) throw Error("The password reset has ended");
  return reset->TempPassword;
}

}  // namespace

void CreatePasswordModel::SubscribeAll() {
  Core::EventBus& bus = Context().EventBus();
  bus.Subscribe(EventTypes::CreatePasswordRequest, this, &CreatePasswordModel::OnCreatePasswordRequest);
  bus.Subscribe(EventTypes::CreatePasswordDetectScreenMode, this, &CreatePasswordModel::DetectScreenMode);
}

void CreatePasswordModel::UnsubscribeAll() {
  Context().EventBus().UnsubscribeAll(this);
}

void CreatePasswordModel::DetectScreenMode() {
  // The screen takes 0 as creating a password and any other number as resetting one.
  Context().EventBus().Fire(EventTypes::CreatePasswordSetupScreen, ActivePasswordReset() ? 1.0f : 0.0f);
}

Task<> CreatePasswordModel::OnCreatePasswordRequest(QString newPassword) {
  const UserAccountModel& account = Context().UserAccountModel();
  if (ActivePasswordReset()) {
    const QString result = co_await ResultOf(CompleteReset(account.UserName, newPassword));
    // On success CompleteReset has already fired the empty result itself, so only an error is left
    // to report.
    if (!result.isEmpty()) Context().EventBus().Fire(EventTypes::PasswordRestorationComplete, result);
  } else {
    const QString result = co_await ResultOf(
        Context().AccountService().CreateNewPassword(account.UserName, account.Password, newPassword));
    Context().EventBus().Fire(EventTypes::CreatePasswordResponse, result);
  }
}

Task<QString> CreatePasswordModel::CompleteReset(QString userName, QString newPassword) {
  QString error;
  // If an earlier try changed the password but failed later, the two are equal now, and this try
  // goes straight to the sign-in.
  if (CurrentPassword() != newPassword) error = co_await ChangePassword(userName, newPassword);
  if (error.isEmpty()) error = co_await Context().AccountService().SignIn(userName, newPassword);
  if (!error.isEmpty()) co_return error;

  // The reset stays on until the lookup has succeeded, so that Save can be pressed again if it does not.
  const Services::AutoLoginService::SignedInAccount account = co_await Services::AutoLoginService::LookUp();
  Context().StateManager().RemoveState(StateNames::ForgottenPasswordFlow);
  Context().EventBus().Fire(EventTypes::PasswordRestorationComplete, QString());
  Services::AutoLoginService::RecordSignIn();
  Forget(Context().AutoLoginService().DefineTransition(account));
  co_return QString();
}

Task<QString> CreatePasswordModel::ChangePassword(QString userName, QString newPassword) {
  Services::AccountService& accounts = Context().AccountService();
  QString error = co_await accounts.SignIn(userName, CurrentPassword());
  // An earlier change may have taken effect although its answer was lost. Say T was to become A:
  // if T is refused now but A is accepted, A is recorded as current, and a new choice B then
  // replaces A.
  if (!error.isEmpty() && !unansweredPassword_.isEmpty()) {
    error = co_await accounts.SignIn(userName, unansweredPassword_);
    if (error.isEmpty()) CurrentPassword() = unansweredPassword_;
  }
  // Compared again, because the recovery above may have found that the new password is already in
  // force.
  if (error.isEmpty() && CurrentPassword() != newPassword) {
    // Stored before the wait: if the call throws, nothing below runs, and the next try needs this
    // value to find out which password holds.
    unansweredPassword_ = newPassword;
    error = co_await accounts.ChangePassword(CurrentPassword(), newPassword);
  }
  if (error.isEmpty()) {
    unansweredPassword_.clear();
    CurrentPassword() = newPassword;
  }
  co_return error;
}

}  // namespace Kivos::UI
