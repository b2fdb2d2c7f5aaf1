/*
 * Runs a login form with a phone tab and an e-mail tab. When a field's edit ends, its text is
 * checked and, if valid, published on the bus as the user name or password. Submit checks and
 * publishes both again, shows the spinner and hands over to OnNextButtonClicked. The spinner holds
 * back further submits and resends until EndRequest or a new showing hides it. Bus events choose
 * the tab and the country from outside.
 */
#include "ui/account/login/base_login.h"

#include "core/app_context.h"
#include "core/validators.h"
#include "platform/log.h"
#include "ui/account/common/account_flow.h"
#include "ui/account/login/user_account_model.h"

namespace Kivos::UI {
namespace {

constexpr auto kFieldErrorTime = 2000ms;
constexpr float kToastSeconds = 3;

bool IsPasswordValid(const QString& password) {
  return Validators::IsPasswordLongEnough(password) && Validators::IsPasswordHasNumbers(password);
}

}  // namespace

void BaseLogin::Awake() {
  // Checked by itself first, as the second call already reads through form_.
  Require({{form_, "form is not set!"}});
  Require({{form_->Spinner, "spinner is not set!"}, {form_->ErrorWindow, "errorDialog is not set!"}});
}

void BaseLogin::Start() {
  BindControls();
  SuscribeToEvents();
  SelectInputMode();
}

void BaseLogin::OnEnable() {
  nextButtonEnabled_ = true;
  form_->Spinner->HideImmediate();
  // The password is cleared at each showing, while a typed phone number or e-mail stays.
  form_->PasswordInputField.SetText({});
  Forget(RebuildContent());
}

// Keeps the content invisible while its layout is rebuilt. The alpha of 1 at the end is also what
// SelectInputModeWhenShown waits for.
Engine::Routine BaseLogin::RebuildContent() {
  form_->ContentCanvasGroup.SetAlpha(0);
  co_await EndOfFrame();
  RebuildLayout();
  form_->ContentCanvasGroup.SetAlpha(1);
}

void BaseLogin::BindControls() {
  form_->BackButton.OnClick(this, [this] { OnBackButtonClick(); });
  form_->PhoneButton.OnClick(this, [this] { SelectTab(true); });
  form_->EmailButton.OnClick(this, [this] { SelectTab(false); });
  form_->CountryCodeButton.OnClick(this, [this] { Forget(SelectCountryCode()); });
  form_->CountryCodeArrowButton.OnClick(this, [this] { Forget(SelectCountryCode()); });
  form_->NextButton.OnClick(this, [this] { Submit(); });
  form_->ResendCodeButton.OnClick(this, [this] { ValidatePhoneOrEmailAndResendCode(); });

  form_->PhoneInputField.SetCharacterFilter([](QChar character) { return character.isDigit(); });
  form_->PhoneInputField.OnEndEdit(this, [this](const QString& text) { PhoneEndEdit(text); });
  form_->EmailInputField.OnEndEdit(this, [this](const QString& text) { EmailEndEdit(text); });
  form_->PasswordInputField.SetMasked(true);
  form_->PasswordInputField.OnEndEdit(this, [this](const QString& text) { PasswordEndEdit(text); });

  // Return moves on to the password field, or submits where that field is inactive.
  const auto passwordOrSubmit = [this] {
    form_->PasswordInputField.IsActive() ? form_->PasswordInputField.Focus() : Submit();
  };
  form_->PhoneInputField.OnSubmit(this, passwordOrSubmit);
  form_->EmailInputField.OnSubmit(this, passwordOrSubmit);
  form_->PasswordInputField.OnSubmit(this, [this] { Submit(); });
}

void BaseLogin::SuscribeToEvents() {
  Context().EventBus().Subscribe(EventTypes::CountryCodeSelected, this, &BaseLogin::CodeSelected);
  Context().EventBus().Subscribe(EventTypes::BaseLoginSetInputMode, this, &BaseLogin::SetInputMode);
}

void BaseLogin::SetInputMode(float mode) {
  // More than one form may listen to this event, and only an active one should change its tab.
  if (!IsActive()) return;
  // The payload carries the enum's number as a float.
  inputMode_ = static_cast<BaseLoginInputType>(static_cast<int>(mode));
  Forget(SelectInputModeWhenShown());
}

Engine::Routine BaseLogin::SelectInputModeWhenShown() {
  while (form_->ContentCanvasGroup.Alpha() != 1) co_await NextFrame();
  SelectInputMode();
}

void BaseLogin::SelectInputMode() {
  switch (inputMode_) {
    case BaseLoginInputType::ShowPhone:
      form_->PhoneInputField.SetText({});
      return SelectTab(true);
    case BaseLoginInputType::ShowPreviousInput:
      // A name without an @ opens the phone tab, and so does an empty one.
      return SelectTab(!Context().UserAccountModel().UserName.contains('@'));
    case BaseLoginInputType::ShowEmail:
      form_->EmailInputField.SetText({});
      return SelectTab(false);
  }
}

// Clears the password and the field of the tab being left, but keeps the text of the tab being
// shown, so ShowPreviousInput brings it back.
void BaseLogin::SelectTab(bool phone) {
  phoneMode_ = phone;
  form_->PhoneParent.SetActive(phone);
  form_->EmailParent.SetActive(!phone);
  for (const auto& [tab, selected] : {std::pair(form_->PhoneButton, phone), std::pair(form_->EmailButton, !phone)}) {
    tab.Write("color", selected ? kSelectedColor : kUnselectedColor);
    tab.Write("selected", selected);
  }
  (phone ? form_->EmailInputField : form_->PhoneInputField).SetText({});
  form_->PasswordInputField.SetText({});
  HideErrorMessages();
  Context().EventBus().Fire(phone ? EventTypes::BaseLoginPhoneButtonClick : EventTypes::BaseLoginEmailButtonClick);
}

// Returns whether the number is valid even when no note is shown, which PublishUserName passes on
// to its callers.
bool BaseLogin::PhoneEndEdit(const QString& digits) {
  LogInfo("Phone end edit: " + digits);
  nextButtonEnabled_ = true;
  const QString number = PhoneNumber(digits);
  const bool valid = Validators::IsPhoneNumberValid(number);
  if (valid) {
    Context().EventBus().Fire(EventTypes::SignUpUsernameUpdate, number);
  } else if (phoneMode_ && validatePhone_) {
    ShowFieldError(form_->PhoneError);
  }
  // The silence that CodeSelected asks for lasts for one check.
  validatePhone_ = true;
  return valid;
}

bool BaseLogin::EmailEndEdit(const QString& text) {
  LogInfo("Email input editing has ended:  " + text);
  nextButtonEnabled_ = true;
  const bool valid = Validators::IsValidEmail(text);
  if (valid) {
    Context().EventBus().Fire(EventTypes::SignUpUsernameUpdate, text);
  } else if (!phoneMode_) {
    // An edit that ends while the phone tab is chosen brings no complaint.
    ShowFieldError(form_->EmailError);
  }
  return valid;
}

bool BaseLogin::PasswordEndEdit(const QString& text) {
  const bool valid = IsPasswordValid(text);
  if (valid) {
    Context().EventBus().Fire(EventTypes::SignUpPasswordUpdate, text);
  } else if (!text.isEmpty()) {
    ShowFieldError(PasswordErrorFor(text));
  }
  return valid;
}

// Expects an invalid password. Length is judged first, so one that is both short and without
// digits gets the length note.
Engine::ItemRef BaseLogin::PasswordErrorFor(const QString& password) const {
  return Validators::IsPasswordLongEnough(password) ? form_->PasswordHasNoNumbersError
                                                    : form_->PasswordNotLongEnoughError;
}

void BaseLogin::ShowFieldError(Engine::ItemRef note) {
  // For 2000 ms after a note appears, further ones are dropped, not queued: with one shown at 0
  // ms, another at 500 ms is lost, but one at 2500 ms shows.
  if (validationMessageShown_) return;
  HideErrorMessages();
  Forget(ShowWithDuration(note, kFieldErrorTime));
  validationMessageShown_ = true;
  Forget(CallLater(this, kFieldErrorTime, [this] { validationMessageShown_ = false; }));
}

void BaseLogin::HideErrorMessages() {
  form_->PhoneError.SetActive(false);
  form_->EmailError.SetActive(false);
  form_->PasswordNotLongEnoughError.SetActive(false);
  form_->PasswordHasNoNumbersError.SetActive(false);
}

QString BaseLogin::PhoneNumber(const QString& digits) const {
  // The code is copied before the dash is taken out, as remove changes the string in place.
  // "1-264" with the digits "5551234" gives "+12645551234".
  return "+" + QString(selectedCountry_.CountryCode).remove('-') + digits;
}

// Checks without publishing or showing a note, unlike PublishUserName, so EnableNextButton can use
// it freely.
bool BaseLogin::IsUserNameValid() const {
  return phoneMode_ ? Validators::IsPhoneNumberValid(PhoneNumber(form_->PhoneInputField.Text()))
                    : Validators::IsValidEmail(form_->EmailInputField.Text());
}

bool BaseLogin::PublishUserName() {
  return phoneMode_ ? PhoneEndEdit(form_->PhoneInputField.Text()) : EmailEndEdit(form_->EmailInputField.Text());
}

void BaseLogin::EnableNextButton() {
  const bool usable = nextButtonEnabled_ && IsPasswordValid(form_->PasswordInputField.Text()) && IsUserNameValid();
  form_->NextButton.SetInteractable(usable);
  form_->NextButton.SetColor(usable ? QColor(Qt::white) : kUnselectedColor);
}

void BaseLogin::Submit() {
  // The Return key gets here without a click on the button, so the button's state is worked out
  // afresh before it is read.
  EnableNextButton();
  if (!form_->NextButton.IsInteractable() || form_->Spinner->IsShown()) return;
  // The forms share one account record, and another of them may have written to it since these fields were edited.
  if (!PublishUserName()) return;
  // Already found valid by EnableNextButton, so this call publishes the password.
  PasswordEndEdit(form_->PasswordInputField.Text());
  form_->Spinner->Show();
  OnNextButtonClicked();
}

void BaseLogin::OnBackButtonClick() {
  form_->Spinner->Hide();
  form_->EmailInputField.SetText({});
  form_->PhoneInputField.SetText({});
  form_->PasswordInputField.SetText({});
  Context().EventBus().Fire(EventTypes::SignUpBackButtonClick, Name());
}

void BaseLogin::ValidatePhoneOrEmailAndResendCode() {
  // The password plays no part in a resend. A user name that is not valid stops it.
  if (!form_->Spinner->IsShown() && PublishUserName()) ResendConfirmationCode();
}

void BaseLogin::ResendConfirmationCode() {
  form_->Spinner->Show();
  Context().EventBus().Fire(EventTypes::BaseLoginResendConfCode);
}

// The response event is shared, so the sender's name picks out the answers meant for this form.
// The handler keeps its own copy of the name, as it outlives this call.
void BaseLogin::HearResendResponsesOf(const QString& modelName) {
  Context().EventBus().Subscribe(EventTypes::BaseLoginResendConfCodeResponse, this,
                                 [this, modelName](const QString& json) {
                                   const auto answer = BaseLoginEventData::Deserialize(json);
                                   if (answer.SenderName != modelName) return;
                                   EndRequest(answer.Response);
                                   // On success the code screen is told which form to go back to.
                                   if (answer.Response.isEmpty())
                                     Context().EventBus().Fire(EventTypes::ConfirmationSetPrevScreen, Name());
                                 });
}

void BaseLogin::EndRequest(const QString& result) {
  form_->Spinner->Hide();
  if (!result.isEmpty()) form_->ErrorWindow->Show(result, kToastSeconds);
}

Task<> BaseLogin::SelectCountryCode() {
  co_await GoTo(ScreenNames::CountryCodeScreen, TransitionType::ScaleIn);
  // Sent after the transition, because the country screen subscribes in its Start, and on a first
  // visit an earlier event would be missed.
  Context().EventBus().Fire(EventTypes::BaseLoginFromScreenName, Name());
}

void BaseLogin::CodeSelected(const QString& json) {
  selectedCountry_ = CountryCodeInfo::FromJson(json);
  // The default country reads "US +1".
  form_->CountryCodeText.SetText(selectedCountry_.GetShortIsoCode() + " +" + selectedCountry_.CountryCode);
  // The digits already typed are checked again under the new code, but picking a country before
  // typing a number should not bring up an error.
  validatePhone_ = false;
  PhoneEndEdit(form_->PhoneInputField.Text());
  LogInfo("Selected country code: " + json);
}

}  // namespace Kivos::UI
