#pragma once

#include <QString>

#include "platform/task.h"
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
  Task<> ResendCode();
};

}  // namespace Kivos::UI
