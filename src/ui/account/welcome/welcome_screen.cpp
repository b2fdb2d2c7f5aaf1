/*
 * Sends the two button clicks to the bus, asks for a network check one second after the start, and
 * shows the deep link panel if the app context holds an origin.
 */
#include "ui/account/welcome/welcome_screen.h"

#include "core/app_context.h"

namespace Kivos::UI {

void WelcomeScreen::Awake() {
  Require({{startButton_, "StartButton is not set!"},
           {loginButton_, "LoginButton is not set!"},
           {deepLinkPopupWidget_, "DeepLinkPopupWidget is not set!"}});
}

void WelcomeScreen::Start() {
  startButton_.OnClick(this, [] { Context().EventBus().Fire(EventTypes::WelcomeNextButtonClick); });
  loginButton_.OnClick(this, [] { Context().EventBus().Fire(EventTypes::WelcomeLoginButtonClick); });
  Context().EventBus().Subscribe(EventTypes::WelcomeCheckInternetResponse, this,
                                 &WelcomeScreen::OnCheckInternetResponse);

  // By then the transition in is over, so the model listens.
  Forget(CallLater(this, 1s, [] { Context().EventBus().Fire(EventTypes::WelcomeCheckInternet); }));

  const QString origin = Context().DeepLinkOrigin;
  // Called in both cases, so that the panel is also hidden explicitly when there is no origin.
  // Data is set only for an origin that is not empty.
  deepLinkPopupWidget_->ShowPanel(!origin.isEmpty());
  if (!origin.isEmpty()) deepLinkPopupWidget_->SetData(origin);
}

void WelcomeScreen::OnCheckInternetResponse(float online) {
  // The popup is optional: Awake does not require it, so it is tested here.
  if (online == 0 && errorPopUp_) errorPopUp_->Show(kNoInternetMessage, 3);
}

}  // namespace Kivos::UI
