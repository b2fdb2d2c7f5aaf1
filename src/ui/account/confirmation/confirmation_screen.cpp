/*
 * Shows a check mark that fills up, and lets the Next button lead on. Screen and model talk
 * through the event bus. The screen fires ConfirmationEnabled after its transition in, and the
 * model then picks the next screen and records the sign-up. Next makes the model go to the screen
 * it picked, so ConfirmationEnabled has to come first.
 */
#include "ui/account/confirmation/confirmation_screen.h"

#include "core/app_context.h"
#include "platform/log.h"
#include "ui/account/common/account_flow.h"
#include "ui/framework/transition_service.h"

namespace Kivos::UI {
namespace {

constexpr float kAnimationDuration = 0.25f;

}  // namespace

void ConfirmationScreen::Awake() {
  Require({{nextButton_, "Next button was not set!"},
           {checkMark_, "_checkMark was not set!"},
           {header_, "_header was not set!"},
           {normalText_, "_normalText was not set!"}});
  nextButton_.OnClick(this, [this] { OnNextButtonPressed(); });
  checkMark_.SetFillAmount(0);
}

void ConfirmationScreen::OnEnable() {
  // Until the model has loaded, OnModelLoad starts the routine instead.
  if (isModelLoaded_) Forget(Confirm());
}

void ConfirmationScreen::OnModelLoad(IModel& /*model*/) {
  isModelLoaded_ = true;
  Forget(Confirm());
}

Engine::Routine ConfirmationScreen::Confirm() {
  // The model listens only once the transition in is over.
  co_await WaitForSeconds(TransitionService::kDefaultInDuration);
  co_await EndOfFrame();
  Context().EventBus().Fire(EventTypes::ConfirmationEnabled);
  checkmarkAnimation_.Animate(0, 1, kAnimationDuration, {});
}

void ConfirmationScreen::Update() {
  if (!checkmarkAnimation_.IsRunning()) return;
  checkmarkAnimation_.UpdateAnimation(DeltaTime());
  // Written after the update, so the frame that ends the animation still sets the fill.
  checkMark_.SetFillAmount(checkmarkAnimation_.AnimatedValue());
}

void ConfirmationScreen::OnDisable() {
  checkmarkAnimation_.Stop();
  // Confirm waits out the transition before it animates, and a mark left full would show during
  // that time.
  checkMark_.SetFillAmount(0);
}

void ConfirmationScreen::OnNextButtonPressed() {
  Context().EventBus().Fire(EventTypes::ConfirmationNextButtonClick);
}

void ConfirmationModel::SubscribeAll() {
  Context().EventBus().Subscribe(EventTypes::ConfirmationEnabled, this, &ConfirmationModel::OnConfirmationEnabled);
  Context().EventBus().Subscribe(EventTypes::ConfirmationNextButtonClick, this, &ConfirmationModel::OnNextButtonClick);
}

void ConfirmationModel::UnsubscribeAll() {
  Context().EventBus().UnsubscribeAll(this);
}

void ConfirmationModel::OnConfirmationEnabled() {
  // The target is settled when the screen shows, not when Next is pressed.
  const bool cameFromEditor = Context().StateManager().HasState(StateNames::BackupYourKivoPressed);
  nextScreen_ = cameFromEditor ? ScreenNames::AtelixRuzoduDcreen : ScreenNames::GenderScreen;
  Context().StateManager().SetPermanentState(StateNames::UserSignedUp, true);
}

Task<> ConfirmationModel::OnNextButtonClick() {
  LogInfo("ConfirmationScreen: Next button pressed");
  co_await GoTo(nextScreen_, TransitionType::SlideLeft);
}

}  // namespace Kivos::UI
