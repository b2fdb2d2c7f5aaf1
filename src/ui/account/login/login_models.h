#pragma once

#include "platform/task.h"
#include "ui/framework/screen_model.h"

namespace Kivos::UI {

/// What signing up and signing in share: asking for a new confirmation code.
class BaseLoginModel : public IModel {
 public:
  void SubscribeAll() override;
  void UnsubscribeAll() override;

 protected:
  /// `name` is the derived class's, by which its screen knows its answers.
  explicit BaseLoginModel(QString name) : name_(std::move(name)) {}

 private:
  Task<> ResendCode();

  QString name_;
};

/// Sends the sign-up.
class SignUpModel : public BaseLoginModel {
 public:
  SignUpModel() : BaseLoginModel("SignUpModel") {}

  void SubscribeAll() override;

 private:
  Task<> SendSignUpRequest();
  Task<> BackButtonClick(QString senderName);
};

/// Signs the user in, and lets the automatic sign-in service choose the next screen.
class UserLoginModel : public BaseLoginModel {
 public:
  UserLoginModel();

  void SubscribeAll() override;

 private:
  Task<> SendLoginRequest();
  Task<QString> SignInAndGoOn();
  void UserLoginEnabled();
  Task<> ForgottenPassword(float inputMode);
  Task<> BackButtonClick(QString senderName);
};

/// Has a reset code sent, and begins the password reset.
class ForgotPasswordModel : public IModel {
 public:
  void SubscribeAll() override;
  void UnsubscribeAll() override;

 private:
  Task<> ForgottenPassword();
  Task<> BackButtonClick(QString senderName);
};

}  // namespace Kivos::UI
