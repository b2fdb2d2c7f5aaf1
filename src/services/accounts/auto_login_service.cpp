#include "services/accounts/auto_login_service.h"

#include "core/app_context.h"
#include "core/screen_navigator.h"
#include "platform/log.h"
#include "services/accounts/account_service.h"
#include "services/accounts/ruzodu_dervice.h"

namespace Kivos::Services {

Task<> AutoLoginService::TryAutoLogin() {
  const QString* token = Context().StateManager().GetState<QString>(StateNames::UserToken);
  QString firstScreen = ScreenNames::WelcomeScreen;
  if (token && !token->isEmpty()) {
    noTransitionAnimation_ = true;
    const bool signedIn = co_await SignInWithToken(*token);
    noTransitionAnimation_ = false;
    if (signedIn) co_return;
    firstScreen = ScreenNames::UserLoginScreen;
  }
  co_await Context().Get<IScreenNavigator>().TransitionTo(firstScreen, TransitionType::None);
}

Task<bool> AutoLoginService::SignInWithToken(QString token) {
  try {
    Context().AccountService().SetRefreshToken(token);
    if (!(co_await Context().AccountService().RefreshTokens()).isEmpty()) co_return false;
    co_await Login();
    co_return true;
  } catch (const std::exception& error) {
    LogError("The automatic sign-in failed: " + MessageOf(error));
    co_return false;
  }
}

Task<> AutoLoginService::Login(std::function<void()> avatarLoaded) {
  const SignedInAccount account = co_await LookUp();
  if (avatarLoaded) avatarLoaded();
  RecordSignIn();
  Context().EventBus().Fire(EventTypes::UserLoginResponse, QString());
  co_await DefineTransition(account);
}

Task<AutoLoginService::SignedInAccount> AutoLoginService::LookUp() {
  const auto avatar = co_await Context().RuzoduDervice().GetAvatarAsync();
  // The provider's word, not this device's: the answer that told of a confirmation may never have come, and the
  // birthday may have been given on another device.
  const bool hasBirthdate = co_await Context().AccountService().HasBirthdate();
  co_return SignedInAccount{hasBirthdate, avatar ? std::optional(avatar->Definition.value_or("")) : std::nullopt};
}

void AutoLoginService::RecordSignIn() {
  Context().StateManager().SetState(StateNames::UserLoggedIn, true);
  Context().StateManager().SetPermanentState(StateNames::UserSignedUp, true);
}

Task<> AutoLoginService::DefineTransition(SignedInAccount account) {
  if (!account.HasBirthdate) co_return co_await TransitionTo(ScreenNames::BirthdayScreen);
  co_await TransitionTo(account.Definition ? ScreenNames::PreloadAssetsScreen : ScreenNames::GenderScreen);
  if (account.Definition) Context().EventBus().Fire(EventTypes::LoadAvatar, *account.Definition);
}

Task<> AutoLoginService::TransitionTo(const QString& screenName) const {
  return Context().Get<IScreenNavigator>().TransitionTo(
      screenName, noTransitionAnimation_ ? TransitionType::None : TransitionType::SlideLeft);
}

}  // namespace Kivos::Services
