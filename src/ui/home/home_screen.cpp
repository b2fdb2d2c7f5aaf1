#include "ui/home/home_screen.h"

#include "avatar/avatar_definition_manager.h"
#include "avatar/uma_kivo_actor.h"
#include "avatar/uma_map.h"
#include "core/app_context.h"
#include "server/camera/camera_manager.h"

namespace Kivos::UI {
namespace {

constexpr float kErrorSeconds = 3;

}  // namespace

void HomeScreen::Start() {
  const auto fires = [](QStringView eventName) { return [eventName] { Context().EventBus().Fire(eventName); }; };
  shopButton_.OnClick(this, fires(EventTypes::ShopButtonClick));
  gifsButton_.OnClick(this, fires(EventTypes::GifsButtonClick));
  editButton_.OnClick(this, fires(EventTypes::EditButtonClick));
  discordButton_.OnClick(this, fires(EventTypes::DiscordButtonClick));
  cameraSaveButton_.OnClick(this, fires(EventTypes::CameraSaveButtonClick));
  logoutButton_.OnClick(this, [this] { logoutDialog_->Show(0); });
  logoutDialog_->OnOkButtonClicked.Add(this, fires(EventTypes::HomeLogOut));
  Context().EventBus().Subscribe(EventTypes::HomeSavePermissionDenied, this, &HomeScreen::OnSavePermissionDenied);

  const QString origin = Context().DeepLinkOrigin;
  toolTipPopupWidget_->SetActive(!origin.isEmpty());
  if (!origin.isEmpty()) toolTipPopupWidget_->SetTooltipData(origin);
}

void HomeScreen::OnModelLoad(IModel& /*model*/) {
  // The editor may have left the camera on the feet. Without its sheet in front, this shot shows the whole figure.
  Context().CameraManager().LookAt(Server::CameraTarget::TORSO, 0.8F);
  if (Context().StateManager().HasState(StateNames::HomeKivoSaved)) Forget(ShowSaveOutcome());
}

// The state stays until the user has been told, so one who leaves during a slow save hears of it on returning.
Engine::Routine HomeScreen::ShowSaveOutcome() {
  co_await NextFrame();  // On the first arrival the toast has yet to start, which hides it.
  const auto* actor = Context().UmaMap().Actor();
  const bool saved = actor && co_await actor->LastSave();
  Context().StateManager().RemoveState(StateNames::HomeKivoSaved);
  if (saved) {
    kivoSavedPopup_->Show(1);
  } else {
    errorWindow_->Show(kServiceUnavailableMessage, kErrorSeconds);
  }
}

void HomeScreen::ShowScreenshotOutcome(bool saved) {
  if (saved) {
    screenShotSavedPopup_->Show(3);
  } else {
    errorWindow_->Show("Your picture could not be saved, please try again!", kErrorSeconds);
  }
}

void HomeScreen::OnSavePermissionDenied() {
  errorWindow_->Show("To save your Kivo you need to provide corresponding permission!", kErrorSeconds);
  if (!pendingOpenSettings_.IsDone()) return;
  pendingOpenSettings_ = CallLater(this, 3s, [] { Context().EventBus().Fire(EventTypes::HomeOpenSettings); });
}

}  // namespace Kivos::UI
