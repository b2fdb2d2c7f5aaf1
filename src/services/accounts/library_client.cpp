#include "services/accounts/library_client.h"

#include "core/app_context.h"
#include "core/screen_navigator.h"
#include "engine/runtime/scene_manager.h"
#include "platform/log.h"
#include "services/accounts/account_service.h"
#include "services/accounts/ruzodu_dervice.h"

namespace Kivos::Library {
namespace {

QPointer<Client> instance;

}  // namespace

SDKPartnerLibraryCredentials SDKPartnerLibraryCredentials::FromJson(const QString& json) {
  return Json::FromFieldJson<SDKPartnerLibraryCredentials>(json);
}

QString SDKPartnerLibraryCredentials::ToJson() const {
  return Json::ToFieldJson(*this);
}

Client* Client::Instance() {
  return instance;
}

void Client::Awake() {
  if (instance) return Engine::Destroy(Object());
  instance = this;
  Engine::SceneManager::Instance().KeepAcrossLoads(Object());
}

Task<> Client::LoadAtelixScene() {
  return Engine::SceneManager::Instance().Load("Main");
}

Task<> Client::StartWithKey(std::optional<QString> apiKey) {
  co_await LoadAtelixScene();
  co_await Context().AccountService().Load(apiKey);
}

Task<> Client::StartForUser(QString jsonCredentials) {
  co_await LoadAtelixScene();
  SDKPartnerLibraryCredentials credentials;
  try {
    credentials = SDKPartnerLibraryCredentials::FromJson(jsonCredentials);
  } catch (const Json::JsonError& error) {
    LogError("The host's credentials cannot be read: " + error.Message());
    co_return;
  }

  // The start-up signs in whoever used the app last, and chooses a screen. Ours must come after.
  co_await startUp_();
  const std::optional<QString> lastUser = Context().AccountService().KivosUserId();
  const bool sameUser = lastUser && lastUser == credentials.userId;
  if (lastUser && !sameUser) {
    // Their avatar and closet are already loading, and must not become the host's user's.
    Context().AccountService().SignOut();
    Context().StateManager().RemovePermanentState(StateNames::UserToken);
    Context().StateManager().RemoveState(StateNames::UserLoggedIn);
    co_await LoadAtelixScene();
    co_await startUp_();
  }
  const bool alreadyOnTheWay = sameUser && Context().StateManager().HasState(StateNames::UserLoggedIn);

  if (!co_await TakeOver(credentials)) co_return;
  Context().StateManager().SetState(StateNames::UserLoggedIn, true);
  if (!alreadyOnTheWay) co_await ShowFirstScreen();
}

Task<bool> Client::TakeOver(SDKPartnerLibraryCredentials credentials) {
  try {
    co_return co_await Context().AccountService().Load(credentials.userId, credentials.refreshToken,
                                                       credentials.apiKey);
  } catch (const Error& error) {
    LogError("The host's user cannot be signed in: " + error.Message());
    Context().UnloadAtelix();
    co_return false;
  }
}

Task<> Client::ShowFirstScreen() {
  const std::optional<Services::Model::Avatar> avatar = co_await Context().RuzoduDervice().GetAvatarAsync();
  const QString screen = avatar ? ScreenNames::PreloadAssetsScreen : ScreenNames::GenderScreen;
  co_await Context().Get<IScreenNavigator>().TransitionTo(screen, TransitionType::None);
  if (avatar) Context().EventBus().Fire(EventTypes::LoadAvatar, avatar->Definition.value_or(""));
}

}  // namespace Kivos::Library
