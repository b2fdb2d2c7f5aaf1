/*
 * Adds to the common form what sign-up, sign-in and password reset do differently: the event that
 * Next fires, the answers they hear, and what closes the gate `nextButtonEnabled_`. By the time
 * `OnNextButtonClicked` runs, the form has published its fields, so the event needs no payload.
 * The response handlers call `EndRequest`, without which the spinner would stay. Overrides that
 * extend a base step call the base first.
 */
#include "ui/account/login/login_screens.h"

#include "core/app_context.h"
#include "platform/log.h"
#include "ui/account/common/account_flow.h"
#include "ui/account/login/user_account_model.h"
#include "ui/framework/popups/failure_message.h"

namespace Kivos::UI {

void SignUpScreen::SuscribeToEvents() {
  BaseLogin::SuscribeToEvents();
  Context().EventBus().Subscribe(EventTypes::SignUpResponseCode, this, &SignUpScreen::OnSignUpResponseCode);
  Context().EventBus().Subscribe(EventTypes::SignUpResponseMessage, this, &SignUpScreen::OnSignUpResponseMessage);
  HearResendResponsesOf("SignUpModel");
}

void SignUpScreen::OnNextButtonClicked() {
  Context().EventBus().Fire(EventTypes::SignUpNextButtonClick);
}

Task<> SignUpScreen::OnSignUpResponseCode(float code) {
  EndRequest({});
  // A mismatch is only logged, and the confirmation screen follows either way. `UserAccountModel`
  // goes by the code: 1 sets its `PhoneMode` even if the e-mail tab is open.
  if (code == kCodeSentBySms && !phoneMode_) {
    LogError("Confirmation code delivery medium is SMS, but we think we used Email to signup.");
  } else if (code == kCodeSentByEmail && phoneMode_) {
    LogError("Confirmation code delivery medium is Email, but we think we used phone number to signup.");
  }
  co_await GoTo(ScreenNames::ConfirmationCodeScreen, TransitionType::SlideLeft);
  Context().EventBus().Fire(EventTypes::ConfirmationSetPrevScreen, Name());
}

void SignUpScreen::OnSignUpResponseMessage(QString message) {
  // A refusal calls for another user name; a lost request only for another try.
  nextButtonEnabled_ = IsFailureMessage(message);
  // `replace` edits the text in place, hence the parameter by value. The gate is decided first, on
  // the unedited text.
  EndRequest(message.replace("phone_number", "phone number"));
}

void UserLoginScreen::Awake() {
  BaseLogin::Awake();
  forgottenPasswordButton_.OnClick(this, [this] { ForgottenPasswordClicked(); });
}

void UserLoginScreen::OnEnable() {
  BaseLogin::OnEnable();
  DisableForgottenPassword();
  // Until the model is loaded nobody would act on this event; the model clears the old reset
  // itself when it subscribes.
  if (isModelLoaded_) Context().EventBus().Fire(EventTypes::UserLoginEnabled);
}

void UserLoginScreen::SuscribeToEvents() {
  BaseLogin::SuscribeToEvents();
  Context().EventBus().Subscribe(EventTypes::UserLoginResponse, this, &UserLoginScreen::OnUserLoginResponse);
  HearResendResponsesOf("UserLoginModel");
}

void UserLoginScreen::OnNextButtonClicked() {
  Context().EventBus().Fire(EventTypes::UserLoginRequest);
}

void UserLoginScreen::HideErrorMessages() {
  BaseLogin::HideErrorMessages();
  passwordIncorrectError_.SetActive(false);
}

// Call this after changing `nextButtonEnabled_`, or the button keeps its former look and state.
void UserLoginScreen::DisableForgottenPassword() {
  forgottenPasswordButton_.SetInteractable(nextButtonEnabled_);
  forgottenPasswordButton_.Write("textColor", nextButtonEnabled_ ? kSelectedColor : kUnselectedColor);
}

void UserLoginScreen::ForgottenPasswordClicked() {
  const auto tab = phoneMode_ ? BaseLoginInputType::ShowPhone : BaseLoginInputType::ShowEmail;
  Context().EventBus().Fire(EventTypes::UserLoginForgottenPassword, ToPayload(tab));
}

void UserLoginScreen::OnUserLoginResponse(const QString& result) {
  if (!result.isEmpty()) {
    LogError(result);
    // Only the unconfirmed account closes the gate; after a wrong password the user may try again
    // at once. The whole text is compared, so the constant must match the provider's wording
    // exactly.
    nextButtonEnabled_ = result != kUserNotConfirmed;
    DisableForgottenPassword();
  }
  EndRequest(result);
}

void ForgotPasswordScreen::SuscribeToEvents() {
  BaseLogin::SuscribeToEvents();
  Context().EventBus().Subscribe(EventTypes::ForgotPasswordSendCodeResponse, this,
                                 &ForgotPasswordScreen::OnSendCodeResponse);
}

void ForgotPasswordScreen::OnNextButtonClicked() {
  // Sign-up learns the medium from its response code. A reset gets no such code, so the open tab
  // decides.
  Context().UserAccountModel().PhoneMode = phoneMode_;
  Context().EventBus().Fire(EventTypes::ForgotPasswordNext);
}

// Replaces the base rule: only the user name counts here, and `nextButtonEnabled_` is not
// consulted.
void ForgotPasswordScreen::EnableNextButton() {
  const bool valid = IsUserNameValid();
  form_->NextButton.SetInteractable(valid);
  form_->NextButton.SetColor(valid ? kSelectedColor : kUnselectedColor);
}

void ForgotPasswordScreen::OnSendCodeResponse(const QString& result) {
  if (!result.isEmpty()) LogError(result);
  EndRequest(result);
}

}  // namespace Kivos::UI
