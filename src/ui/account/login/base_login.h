#pragma once

#include "ui/account/country/country_code_info.h"
#include "ui/account/login/base_login_events.h"
#include "ui/account/login/login_form.h"
#include "ui/framework/screen.h"

namespace Kivos::UI {

/// The form of the sign-up, sign-in and forgotten-password screens. It checks each field when its editing ends, shows
/// one field error at a time, and publishes a valid user name or password to the `UserAccountModel`.
class BaseLogin : public Screen {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(Kivos::UI::LoginForm* form MEMBER form_)

 public:
  static constexpr QColor kSelectedColor{20, 20, 20};
  static constexpr QColor kUnselectedColor{20, 20, 20, 128};

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override { EnableNextButton(); }

  /// Runs once; the subscriptions last whether or not the screen is shown.
  virtual void SuscribeToEvents();
  /// Runs once the user name and the password that stand in the form have been published.
  virtual void OnNextButtonClicked() {}
  virtual void ResendConfirmationCode();
  /// Brings the form's own controls in line with its state.
  virtual void CheckUI() {}
  virtual void EnableNextButton();
  /// The note that says what is wrong with an invalid password.
  virtual Engine::ItemRef PasswordErrorFor(const QString& password) const;
  virtual void HideErrorMessages();

  /// Makes the form answer `BaseLoginResendConfCodeResponse` from the model of that class name.
  void HearResendResponsesOf(const QString& modelName);
  /// Hides the spinner, and shows `result` in the toast unless it is "".
  void EndRequest(const QString& result);
  /// Whether the field of the open tab is valid. A phone number is judged with its country code, as it is published:
  /// many countries have national numbers too short to pass the rule alone.
  bool IsUserNameValid() const;

  LoginForm* form_ = nullptr;
  bool phoneMode_ = true;
  /// A refused request can close this gate; the next edit of the user name opens it.
  bool nextButtonEnabled_ = true;

 private:
  void BindControls();
  Engine::Routine RebuildContent();
  Engine::Routine SelectInputModeWhenShown();
  void SetInputMode(float mode);
  void SelectInputMode();
  void SelectTab(bool phone);

  /// These give whether the text was valid and so has been published.
  bool PhoneEndEdit(const QString& digits);
  bool EmailEndEdit(const QString& text);
  bool PasswordEndEdit(const QString& text);
  bool PublishUserName();
  /// "+", the selected country's code without its dashes, and the digits.
  QString PhoneNumber(const QString& digits) const;
  void ShowFieldError(Engine::ItemRef note);

  void Submit();
  void OnBackButtonClick();
  void ValidatePhoneOrEmailAndResendCode();
  Task<> SelectCountryCode();
  void CodeSelected(const QString& json);

  BaseLoginInputType inputMode_ = BaseLoginInputType::ShowPhone;
  CountryCodeInfo selectedCountry_;
  bool validationMessageShown_ = false;
  /// Off while a country is applied, which is no occasion to complain about the number.
  bool validatePhone_ = true;
};

}  // namespace Kivos::UI
