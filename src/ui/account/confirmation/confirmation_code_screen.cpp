/*
 * Collects a six-digit code and turns taps into bus events, whose answers come back as events too,
 * with an empty string for success. A right code leads on to a sign-in request, unless the account
 * service has a partner's user id; then the confirmation screen comes next. The shown spinner
 * marks a request in flight: Next and Resend return early while it is up, so whatever ends a
 * request has to hide it. The attempts left and the confirmed flag decide what Next asks for.
 */
#include "ui/account/confirmation/confirmation_code_screen.h"

#include "core/app_context.h"
#include "platform/log.h"
#include "services/accounts/account_service.h"
#include "ui/account/common/account_flow.h"
#include "ui/account/login/base_login_events.h"
#include "ui/account/login/user_account_model.h"
#include "ui/framework/popups/failure_message.h"

namespace Kivos::UI {
namespace {

constexpr int kCodeLength = 6;

}  // namespace

void ConfirmationCodeScreen::Start() {
  confCodeInputField_.SetCharacterFilter([](QChar character) { return character.isDigit(); });
  confCodeInputField_.OnEndEdit(this, [this](const QString& text) { OnEndEdit(text); });
  confCodeInputField_.OnSubmit(this, [this] {
    if (confCodeInputField_.Text().size() == kCodeLength) Next();
  });
  nextButton_.OnClick(this, [this] { Next(); });
  backButton_.OnClick(this, [this] { Forget(Back()); });
  changeUser_.OnClick(this, [this] { Forget(ChangeUser()); });
  resendCode_.OnClick(this, [this] { Resend(); });

  Core::EventBus& bus = Context().EventBus();
  bus.Subscribe(EventTypes::ConfirmationCodeResponse, this, &ConfirmationCodeScreen::OnConfirmationCodeResponse);
  bus.Subscribe(EventTypes::ResendConfirmationCodeResponse, this,
                [this](const QString& result) { EndRequest(result, 2); });
  bus.Subscribe(EventTypes::ConfirmationLoginResponse, this, &ConfirmationCodeScreen::OnConfirmationLoginResponse);
  bus.Subscribe(EventTypes::ConfirmationSetPrevScreen, this, [this](const QString& name) { prevScreen_ = name; });
  bus.Subscribe(EventTypes::ConfirmationShowError, this, &ConfirmationCodeScreen::OnShowError);
}

void ConfirmationCodeScreen::OnEnable() {
  spinner_->HideImmediate();
  confCodeInputField_.SetText({});
  codeError_.SetActive(false);  // It may still be showing the complaint about a code typed before the user left.
  // A new visit starts with a code to confirm. A leftover true would make Next skip to the
  // sign-in.
  confirmed_ = false;
  SetAttemptsLeft(kMaxNumberOfAttempts);
  Forget(FocusCodeField());
}

Engine::Routine ConfirmationCodeScreen::FocusCodeField() {
  co_await EndOfFrame();
  confCodeInputField_.Focus();
}

void ConfirmationCodeScreen::OnModelLoad(IModel& /*model*/) {
  const UserAccountModel& account = Context().UserAccountModel();
  resendText_.SetText(account.PhoneMode ? "<b>Change phone number </b>or <b>resend code.</b>"
                                        : "<b>Change email </b>or <b>resend code.</b>");
  changeUser_.SetLabel(account.PhoneMode ? "Change phone number" : "Change email");  // Its name for a screen reader.
  userName_.SetText(account.UserName);
}

// Reads the field every frame, so text set from code, as in OnEnable, counts as well as typing.
void ConfirmationCodeScreen::Update() {
  const bool complete = confCodeInputField_.Text().size() >= kCodeLength;
  nextButton_.SetInteractable(complete);
  nextButton_.SetColor(complete ? QColor(Qt::white) : unselectedColor_);
}

// The label follows the count, so changing attemptsLeft_ elsewhere would leave the button's text
// out of step with what Next does.
void ConfirmationCodeScreen::SetAttemptsLeft(int attempts) {
  attemptsLeft_ = attempts;
  nextButton_.SetLabel(attempts > 0 ? "NEXT" : "RESEND CODE");
}

void ConfirmationCodeScreen::OnEndEdit(const QString& text) {
  if (text.size() == kCodeLength) {
    confirmationCode_ = text;
  } else {
    Forget(ShowWithDuration(codeError_, 2000ms));
  }
}

void ConfirmationCodeScreen::Next() {
  if (spinner_->IsShown()) return;
  if (attemptsLeft_ <= 0) return Resend();
  // The spinner goes up before the event, so that even an answer that came at once would find it
  // there to hide.
  spinner_->Show();
  if (confirmed_) return Context().EventBus().Fire(EventTypes::ConfirmationLoginRequest);
  // What goes out is the text OnEndEdit last kept, not what the field holds now.
  Context().EventBus().Fire(EventTypes::SendConfirmationCode, confirmationCode_);
}

void ConfirmationCodeScreen::Resend() {
  if (spinner_->IsShown()) return;
  LogInfo("Resending Confirmation Code");
  spinner_->Show();
  Context().EventBus().Fire(EventTypes::ResendConfirmationCode);
  // The count is restored on asking, without waiting for the answer. A resend with 3 attempts left
  // keeps it at 3.
  if (attemptsLeft_ <= 0) SetAttemptsLeft(kMaxNumberOfAttempts);
}

Task<> ConfirmationCodeScreen::Back() {
  spinner_->HideImmediate();
  confCodeInputField_.SetText({});
  co_await ChangeUser();
  Context().EventBus().Fire(EventTypes::ConfirmationBackButtonClick);
}

// During a reset the way back is fixed, and dropping the state ends the reset, so
// ActivePasswordReset gives null from then on. Otherwise the target is the name last received
// through ConfirmationSetPrevScreen.
Task<> ConfirmationCodeScreen::ChangeUser() {
  if (ActivePasswordReset()) {
    prevScreen_ = ScreenNames::ForgotPasswordScreen;
    Context().StateManager().RemoveState(StateNames::ForgottenPasswordFlow);
  }
  co_await GoTo(prevScreen_, TransitionType::SlideRight);
  // Fired after the transition, because a login form ignores this event while it is inactive.
  Context().EventBus().Fire(EventTypes::BaseLoginSetInputMode, ToPayload(BaseLoginInputType::ShowPreviousInput));
}

void ConfirmationCodeScreen::EndRequest(const QString& result, float seconds) {
  spinner_->Hide();
  if (!result.isEmpty()) errorWindow_->Show(result, seconds);
}

Task<> ConfirmationCodeScreen::OnConfirmationCodeResponse(QString result) {
  if (!result.isEmpty()) {
    // A failure message means that no usable answer came, so the code was not judged and costs no
    // attempt.
    if (!IsFailureMessage(result)) SetAttemptsLeft(attemptsLeft_ - 1);
    EndRequest(result, 2);
  } else if (Context().AccountService().HasSDKPartnerProvidedUserId()) {
    spinner_->Hide();
    Context().StateManager().SetState(StateNames::UserLoggedIn, false);
    co_await GoTo(ScreenNames::ConfirmationScreen, TransitionType::SlideLeft);
  } else {
    // Set before the request, so that if the sign-in fails, Next repeats only that. The spinner
    // stays up until the login response.
    confirmed_ = true;
    Context().EventBus().Fire(EventTypes::ConfirmationLoginRequest);
  }
}

void ConfirmationCodeScreen::OnConfirmationLoginResponse(const QString& result) {
  if (!result.isEmpty()) return OnShowError(result);
  spinner_->Hide();
  Context().StateManager().SetState(StateNames::UserLoggedIn, true);  // The model goes on from here.
}

// Serves a failed sign-in and a failed reset confirmation, neither of which costs an attempt.
void ConfirmationCodeScreen::OnShowError(const QString& error) {
  LogError(error);
  EndRequest(error, 3);
}

}  // namespace Kivos::UI
