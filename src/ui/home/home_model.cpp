/*
 * Ties the home screen's bus events to what they do, through the services of the app context.
 * `SubscribeAll` registers each handler with this model as the owner, and `UnsubscribeAll` drops
 * them by that owner. Handlers that need no model are free functions or plain lambdas. Work that
 * has to wait runs as a task passed to `Forget`, so no handler blocks the bus.
 */
#include "ui/home/home_model.h"

#include "core/app_context.h"
#include "core/screen_names.h"
#include "platform/log.h"
#include "server/camera/screen_shot_manager.h"
#include "services/accounts/account_service.h"
#include "services/accounts/ruzodu_dervice.h"
#include "ui/framework/screen_service.h"
#include "ui/home/external_button_controller.h"
#include "ui/home/home_screen.h"
#include "ui/home/open_store.h"

namespace Kivos::UI {
namespace {

void OpenEditor() {
  Forget(Context().ScreenService().TransitionTo(ScreenNames::AtelixRuzoduDcreen, TransitionType::None));
}

// A tap during a running save is ignored. Without permission nothing is captured: the event makes
// the home screen explain itself and, three seconds later, fire `HomeOpenSettings`.
void TakeScreenshot() {
  Server::ScreenShotManager& screenshots = Context().ScreenShotManager();
  if (screenshots.IsSaving()) return;
  if (Server::ScreenShotManager::IsNoPermission()) {
    return Context().EventBus().Fire(EventTypes::HomeSavePermissionDenied);
  }
  // The screen is looked up when the capture ends, not captured beforehand, since the user may
  // have left by then. If there is none, the outcome goes unreported.
  screenshots.CaptureScreenshot([](bool success, const QString& /*path*/, const QImage& /*screenshot*/) {
    if (auto* home = Context().ScreenService().GetScreen<HomeScreen>(ScreenNames::HomeScreen)) {
      home->ShowScreenshotOutcome(success);
    }
  });
}

// The reload comes last, so that the scene starts again with the token, the states and the account
// already cleared.
void SignOut() {
  // Trouble with the storage must not keep the user signed in.
  LoggingErrors([] { Context().StateManager().RemovePermanentState(StateNames::UserToken); });
  Context().StateManager().RemoveState(StateNames::UserLoggedIn);
  // States outlive the scene, and the next user is not to hear how this one's save ended.
  if (Context().StateManager().HasState(StateNames::HomeKivoSaved)) {
    Context().StateManager().RemoveState(StateNames::HomeKivoSaved);
  }
  Context().AccountService().SignOut();
  Context().ReloadScene();
}

}  // namespace

void HomeModel::SubscribeAll() {
  Core::EventBus& bus = Context().EventBus();
  bus.Subscribe(EventTypes::ShopButtonClick, this, [] { Forget(OpenStore(ScreenNames::HomeScreen)); });
  bus.Subscribe(EventTypes::EditButtonClick, this, &OpenEditor);
  bus.Subscribe(EventTypes::GifsButtonClick, this, [this] { Forget(OpenGifs()); });
  bus.Subscribe(EventTypes::DiscordButtonClick, this, [] { Context().ExternalButtonController().OpenDiscord(); });
  bus.Subscribe(EventTypes::CameraSaveButtonClick, this, &TakeScreenshot);
  bus.Subscribe(EventTypes::HomeOpenSettings, this, &Server::ScreenShotManager::OpenSettings);
  bus.Subscribe(EventTypes::HomeLogOut, this, &SignOut);
}

void HomeModel::UnsubscribeAll() {
  Context().EventBus().UnsubscribeAll(this);
}

// Without an avatar nothing opens. An avatar that has no id still opens the page, with nothing
// appended to its address.
Task<> HomeModel::OpenGifs() {
  try {
    const auto avatar = co_await Context().RuzoduDervice().GetAvatarAsync();
    if (avatar) Context().ExternalButtonController().OpenGiphy(avatar->AvatarId.value_or(""));
  } catch (const Error& error) {
    LogWarning("Cannot open the GIF page without the avatar: " + MessageOf(error));
  }
}

}  // namespace Kivos::UI
