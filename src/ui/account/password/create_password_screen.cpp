/*
 * Collects a new password twice, checks it and sends it off as a `CreatePasswordRequest`. The end
 * of editing in either field stores its text and may raise a complaint, which shows a note and
 * starts the timed clearing of both fields. Saving shows the spinner, which blocks a second save
 * until a response event arrives. Update derives the button's label and state from the live field
 * texts, while the stored copies serve the checks and the request.
 */
#include "ui/account/password/create_password_screen.h"

#include <utility>

#include "core/app_context.h"
#include "core/validators.h"
#include "platform/log.h"

namespace Kivos::UI {
namespace {

constexpr auto kErrorTime = 2000ms;
constexpr float kToastSeconds = 2;
constexpr auto kMismatch = "Passwords doesn't match!";

}  // namespace

void CreatePasswordScreen::Awake() {
  Require({{header_, "PasswordField is not set!"},
           {passwordField_, "PasswordField is not set!"},
           {confirmPasswordField_, "ConfirmPasswordField is not set!"},
           {nextButton_, "NextButton is not set!"},
           {passwordError_, "_passwordError is not set!"},
           {confirmPasswordError_, "_confirmPasswordError is not set!"},
           {spinner_, "_spinner is not set!"},
           {banner_, "_banner is not set!"},
           {contentCanvasGroup_, "_contentCanvasGroup is not set!"}});
}

void CreatePasswordScreen::Start() {
  passwordField_.SetMasked(true);
  confirmPasswordField_.SetMasked(true);
  passwordField_.OnEndEdit(this, [this](const QString& text) { PasswordEndEdit(text); });
  confirmPasswordField_.OnEndEdit(this, [this](const QString& text) { ConfirmPasswordEndEdit(text); });
  passwordField_.OnSubmit(this, [this] { confirmPasswordField_.Focus(); });
  // Enter in the second field saves only if a repeated password is on record and the fields are
  // not waiting to be emptied.
  confirmPasswordField_.OnSubmit(this, [this] {
    if (!inputFieldsCleanupInProgress_ && !confirmPassword_.isEmpty()) Next();
  });
  nextButton_.OnClick(this, [this] { Next(); });

  Core::EventBus& bus = Context().EventBus();
  bus.Subscribe(EventTypes::CreatePasswordResponse, this, [this](const QString& result) {
    OnResponse(result);
    if (result.isEmpty()) LogInfo("Transition to BirthdayScreen");
  });
  // Both response events end in OnResponse: an empty result just hides the spinner, any other text
  // is shown in the banner as well.
  bus.Subscribe(EventTypes::PasswordRestorationComplete, this, &CreatePasswordScreen::OnResponse);
  bus.Subscribe(EventTypes::CreatePasswordSetupScreen, this, &CreatePasswordScreen::SetupScreen);
}

void CreatePasswordScreen::OnEnable() {
  spinner_->Hide();
  passwordField_.SetText({});
  confirmPasswordField_.SetText({});
  Forget(RebuildContent());
}

Engine::Routine CreatePasswordScreen::RebuildContent() {
  // The content stays invisible until the end of the frame, when the header is set and the layout
  // rebuilt, so the user does not see it jump into place.
  contentCanvasGroup_.SetAlpha(0);
  co_await EndOfFrame();
  // The header starts out as a reset. A `CreatePasswordSetupScreen` event with 0 switches it to
  // creating a password.
  SetupScreen(1);
  RebuildLayout();
  contentCanvasGroup_.SetAlpha(1);
  passwordField_.Focus();
}

void CreatePasswordScreen::SetupScreen(float mode) {
  header_.SetText(mode == 0 ? "Create password" : "Reset password");
}

void CreatePasswordScreen::Update() {
  const bool repeated = !confirmPasswordField_.Text().isEmpty();
  nextButton_.SetLabel(repeated ? "SAVE" : "NEXT");
  // Needs text in both fields, so the button reads SAVE but stays disabled if only the second one
  // is filled.
  nextButton_.SetInteractable(repeated && !passwordField_.Text().isEmpty());
}

void CreatePasswordScreen::PasswordEndEdit(const QString& text) {
  // Stored before the checks, even if they fail, because the other field is compared with it. Only
  // the first broken rule is reported, and a mismatch counts only once the second field has a
  // stored text.
  password_ = text;
  if (!Validators::IsPasswordLongEnough(text)) {
    Complain(passwordError_, "Password is not long enough!");
  } else if (!Validators::IsPasswordHasNumbers(text)) {
    Complain(passwordError_, "Password doesn't contain numbers!");
  } else if (!confirmPassword_.isEmpty() && confirmPassword_ != text) {
    Complain(passwordError_, kMismatch);
  }
}

void CreatePasswordScreen::ConfirmPasswordEndEdit(const QString& text) {
  confirmPassword_ = text;
  // An empty repetition is no mistake, as the user may just be passing through. The optional has
  // no value until editing of the first field has ended once; an empty string in it still counts
  // as a value and gives the mismatch text.
  if (text != password_ && !text.isEmpty())
    Complain(confirmPasswordError_, password_ ? kMismatch : "Passwords are invalid!");
}

void CreatePasswordScreen::Complain(Engine::TextRef note, const QString& message) {
  // Complaints are dropped while the fields are locked, so the first one stays readable for its
  // full time.
  if (inputFieldsCleanupInProgress_) return;
  note.SetText(message);
  Forget(ShowWithDuration(note, kErrorTime));
  Forget(ClearFieldsLater());
}

Task<> CreatePasswordScreen::ClearFieldsLater() {
  // Sets the flag and tests its old value in one step. A second call returns here, so only one
  // timer runs and it is not extended.
  if (std::exchange(inputFieldsCleanupInProgress_, true)) co_return;
  passwordField_.SetInteractable(false);
  confirmPasswordField_.SetInteractable(false);
  co_await Delay(kErrorTime);
  for (const Engine::InputFieldRef& field : {passwordField_, confirmPasswordField_}) {
    field.SetText({});
    field.SetInteractable(true);
  }
  password_ = "";
  confirmPassword_.clear();
  // Lowered last, so that an end of editing caused by emptying the fields raises no new complaint.
  inputFieldsCleanupInProgress_ = false;
}

void CreatePasswordScreen::Next() {
  if (spinner_->IsShown()) return;
  // Compares the live texts rather than the stored ones, which may lag behind while a field is
  // still being edited.
  if (passwordField_.Text() != confirmPasswordField_.Text()) {
    banner_->Show("Passwords must match", kToastSeconds);
    return Forget(ClearFieldsLater());
  }
  spinner_->Show();
  Context().EventBus().Fire(EventTypes::CreatePasswordRequest, password_.value_or(""));
}

void CreatePasswordScreen::OnResponse(const QString& result) {
  spinner_->Hide();
  if (!result.isEmpty()) banner_->Show(result, kToastSeconds);
}

}  // namespace Kivos::UI
