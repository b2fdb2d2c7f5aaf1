/*
 * Turns a click on one of three choices into that button's event on the bus, with the spinner
 * standing for a choice that still awaits its outcome.
 */
#include "ui/account/onboarding/gender_screen.h"

#include "core/app_context.h"

namespace Kivos::UI {

void GenderScreen::Awake() {
  Require({{spinner_, "Spinner is not set!"}, {errorWindow_, "ErrorWindow is not set!"}});
}

void GenderScreen::Start() {
  Bind(genderFemaleButton_, EventTypes::GenderFemaleButtonClick);
  Bind(genderNonBinaryButton_, EventTypes::GenderNonBinaryButtonClick);
  Bind(genderMaleButton_, EventTypes::GenderMaleButtonClick);
}

void GenderScreen::Bind(Engine::ButtonRef button, QStringView eventName) {
  button.OnClick(this, [this, eventName] {
    // The spinner doubles as a lock: further clicks on the three buttons are dropped until
    // ShowError or OnEnable hides it.
    if (spinner_->IsShown()) return;
    spinner_->Show();
    Context().EventBus().Fire(eventName);
  });
}

void GenderScreen::ShowError(const QString& error) {
  spinner_->Hide();
  errorWindow_->Show(error, 3);
}

}  // namespace Kivos::UI
