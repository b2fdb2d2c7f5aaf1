/*
 * Turns the welcome screen's events into navigation, and answers its request for a network check.
 * Next and Login share OpenForm, which changes the page and then sets the input mode, while Skip
 * goes to the gender page without a form.
 */
#include "ui/account/welcome/welcome_model.h"

#include "core/app_context.h"
#include "platform/http/web_request.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "ui/account/common/account_flow.h"
#include "ui/account/login/base_login_events.h"

namespace Kivos::UI {

void WelcomeModel::SubscribeAll() {
  Core::EventBus& bus = Context().EventBus();
  bus.Subscribe(EventTypes::WelcomeNextButtonClick, this, &WelcomeModel::OnNextButtonClick);
  bus.Subscribe(EventTypes::WelcomeLoginButtonClick, this, &WelcomeModel::OnLoginButtonClick);
  bus.Subscribe(EventTypes::WelcomeSkipButtonClick, this, &WelcomeModel::OnSkipButtonClick);
  bus.Subscribe(EventTypes::WelcomeCheckInternet, this, &WelcomeModel::CheckInternet);
}

void WelcomeModel::UnsubscribeAll() {
  Context().EventBus().UnsubscribeAll(this);
}

Task<> WelcomeModel::OnNextButtonClick() {
  // Each click is logged before the navigation is awaited, so it leaves a trace even if that
  // fails.
  LogInfo("Welcome Model Received Next Button Click");
  co_await OpenForm(ScreenNames::SignUpScreen);
}

Task<> WelcomeModel::OnLoginButtonClick() {
  LogInfo("Welcome Model Received Login Button Click");
  co_await OpenForm(ScreenNames::UserLoginScreen);
}

Task<> WelcomeModel::OnSkipButtonClick() {
  LogInfo("Welcome Model Received Skip Button Click");
  co_await GoTo(ScreenNames::GenderScreen, TransitionType::SlideLeft);
}

Task<> WelcomeModel::OpenForm(QString screenName) {
  co_await GoTo(screenName, TransitionType::SlideLeft);
  // Fired after the transition has been awaited, so that the form is open by the time its input
  // mode is set to phone.
  Context().EventBus().Fire(EventTypes::BaseLoginSetInputMode, ToPayload(BaseLoginInputType::ShowPhone));
}

Task<> WelcomeModel::CheckInternet() {
  const QString address = Platform::Settings::Text("ReachabilityProbeUrl", "http://www.wikipedia.org/");
  // Only a failed probe is answered, with 0 for offline. A listener gets no event on success and
  // must not wait for one.
  if (!co_await Platform::WebRequest::Probe(address)) {
    Context().EventBus().Fire(EventTypes::WelcomeCheckInternetResponse, 0.0f);
  }
}

}  // namespace Kivos::UI
