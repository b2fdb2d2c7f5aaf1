#pragma once

#include <QString>
#include <optional>

#include "platform/task.h"
#include "services/accounts/auto_login_service.h"
#include "ui/framework/screen_model.h"

namespace Kivos::UI {

/// Sends the code to the identity provider: to confirm a new account, or to give the account of a password reset a
/// temporary password.
class ConfirmationCodeModel : public IModel {
 public:
  void SubscribeAll() override;
  void UnsubscribeAll() override;

 private:
  Task<> SendCode(QString code);
  Task<> ConfirmReset(QString code);
  Task<> SignIn();
  /// Signs in with the typed name and password, and looks the account up into `signedIn_`.
  Task<QString> SignInAndLookUp();
  Task<> ResendCode();

  std::optional<Services::AutoLoginService::SignedInAccount> signedIn_;
};

}  // namespace Kivos::UI
