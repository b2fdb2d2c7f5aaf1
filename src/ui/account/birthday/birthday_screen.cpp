/*
 * Runs the birthday step as an exchange of events between a screen and its model. The Next button
 * fires `BirthdayNextButtonClick` with the date, and the model saves it, then either changes
 * screen or fires `BirthdayShowError`, which brings the screen back to a state where the user can
 * try again.
 */
#include "ui/account/birthday/birthday_screen.h"

#include "core/app_context.h"
#include "platform/log.h"
#include "services/accounts/account_service.h"
#include "ui/account/common/account_flow.h"

namespace Kivos::UI {

void BirthdayScreen::Awake() {
  Require({{header_, "_header was not set!"},
           {nextButton_, "Next button was not set!"},
           {birthdayPicker_, "Birthday picker was not set!"},
           {spinner_, "_spinner button was not set!"},
           {errorWindow_, "_errorWindow was not set!"}});
  nextButton_.OnClick(this, [this] { OnNextButtonPressed(); });
  birthdayPicker_->SetInputEnabled(false);
  // The wheels take no input for the first 100 ms.
  Forget(CallLater(this, 100ms, [this] { birthdayPicker_->SetInputEnabled(true); }));
  birthdayPicker_->SetSelectedItemColor(Qt::black);
  birthdayPicker_->SetUnselectedItemColor({0, 0, 0, 153});
}

void BirthdayScreen::Start() {
  verticalLayoutGroup_.RebuildLayout();
  Context().EventBus().Subscribe(EventTypes::BirthdayShowError, this, &BirthdayScreen::OnShowError);
}

void BirthdayScreen::OnNextButtonPressed() {
  // The spinner doubles as the busy flag: a second tap during a save is dropped. `OnShowError`
  // must therefore hide it, or the button would stay dead.
  if (spinner_->IsShown()) return;
  spinner_->Show();
  Context().EventBus().Fire(EventTypes::BirthdayNextButtonClick, birthdayPicker_->Birthday().toString(Qt::ISODate));
}

void BirthdayScreen::OnShowError(const QString& error) {
  spinner_->Hide();
  errorWindow_->Show(error, 2);
}

void BirthdayModel::SubscribeAll() {
  Context().EventBus().Subscribe(EventTypes::BirthdayNextButtonClick, this, &BirthdayModel::SaveBirthday);
}

void BirthdayModel::UnsubscribeAll() {
  Context().EventBus().UnsubscribeAll(this);
}

// Taken by value, as the coroutine outlives the event that started it.
Task<> BirthdayModel::SaveBirthday(QString birthday) {
  LogInfo("BirthdayScreen: Next button pressed, selected birthday " + birthday);
  const QString result = co_await ResultOf(Context().AccountService().SaveBirthdate(birthday));
  // An empty result means that the date was saved.
  if (!result.isEmpty()) co_return Context().EventBus().Fire(EventTypes::BirthdayShowError, result);
  co_await GoTo(ScreenNames::GenderScreen, TransitionType::SlideLeft);
}

}  // namespace Kivos::UI
