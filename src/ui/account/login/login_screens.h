#pragma once

#include "ui/account/login/base_login.h"

namespace Kivos::UI {

/// The form on which a new user registers.
class SignUpScreen : public BaseLogin {
  Q_OBJECT
  QML_ELEMENT

 protected:
  void SuscribeToEvents() override;
  void OnNextButtonClicked() override;

 private:
  Task<> OnSignUpResponseCode(float code);
  void OnSignUpResponseMessage(QString message);
};

/// The sign-in form. It has one error for any invalid password.
class UserLoginScreen : public BaseLogin {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* forgottenPasswordButton MEMBER forgottenPasswordButton_)
  Q_PROPERTY(QQuickItem* passwordIncorrectError MEMBER passwordIncorrectError_)

 public:
  /// The identity provider's answer for an account whose sign-up was never confirmed.
  static constexpr auto kUserNotConfirmed = "UserNotConfirmedException: User is not confirmed.";

  void OnModelLoad(IModel& /*model*/) override { isModelLoaded_ = true; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void SuscribeToEvents() override;
  void OnNextButtonClicked() override;
  Engine::ItemRef PasswordErrorFor(const QString& /*password*/) const override { return passwordIncorrectError_; }
  void HideErrorMessages() override;
  void CheckUI() override { DisableForgottenPassword(); }

 private:
  /// Makes the forgotten-password button follow the gate of the Next button.
  void DisableForgottenPassword();
  void ForgottenPasswordClicked();
  void OnUserLoginResponse(const QString& result);

  Engine::ButtonRef forgottenPasswordButton_;
  Engine::ItemRef passwordIncorrectError_;
  bool isModelLoaded_ = false;
};

/// Asks for the user name of an account whose password is forgotten.
class ForgotPasswordScreen : public BaseLogin {
  Q_OBJECT
  QML_ELEMENT

 protected:
  void SuscribeToEvents() override;
  void OnNextButtonClicked() override;
  void EnableNextButton() override;

 private:
  void OnSendCodeResponse(const QString& result);
};

}  // namespace Kivos::UI
