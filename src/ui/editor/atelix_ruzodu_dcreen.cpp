/*
 * Wires the editor's buttons and popup, prepares the screen on arrival and runs the info button
 * with its sheet. Home leads to a popup, and both of its answers fire an event and go to the home
 * screen. The model sets `HasAssetInfo` and passes in the asset, which picks the button's look,
 * fills the sheet and starts one picture download.
 */
#include "ui/editor/atelix_ruzodu_dcreen.h"

#include "avatar/avatar_definition_manager.h"
#include "core/app_context.h"
#include "core/screen_names.h"
#include "platform/http/web_request.h"
#include "platform/log.h"
#include "ui/framework/screen_service.h"
#include "ui/home/open_store.h"

namespace Kivos::UI {

void AtelixRuzoduDcreen::Start() {
  assetInfoButton_->Button.OnClick(this, [this] { ToggleAssetInfoWidget(); });
  homeButton_.OnClick(this, [this] { saveEditsPopupWidget_->Show(0); });
  shopButton_.OnClick(this, [] { Forget(OpenStore(ScreenNames::AtelixRuzoduDcreen)); });
  undoButton_.OnClick(this, [] { Context().EventBus().Fire(EventTypes::AtelixUndoLastChange); });
  backupKivoButton_.OnClick(this, &OnBackupKivo);
  saveEditsPopupWidget_->OnOkButtonClicked.Add(this, &SaveButtonClicked);
  saveEditsPopupWidget_->OnCancelButtonClicked.Add(this, &ContinueWithoutSavingButtonClicked);
  // The first arrival chose a category just before this, and the sheet must not show it unchosen meanwhile.
  const CategoryButton* chosen = categoryPanel_->Selected();
  InitializePanels();
  if (chosen) categoryPanel_->UpdateCategoryButtonStatesForSelection(*chosen);

  Core::KivosAppStateManager& states = Context().StateManager();
  if (!states.HasState(StateNames::StoreTooltipShown)) {
    // Recorded before the wait, so the tooltip is tried once, even if the screen goes within the
    // two seconds.
    states.SetPermanentState(StateNames::StoreTooltipShown, QString(""));
    Forget(CallLater(this, 2s, [this] { storeTooltip_->Show(0); }));
  }
}

void AtelixRuzoduDcreen::InitializePanels() {
  categoryPanel_->Initialize();
  subcategoryPanel_->Initialize();
  assetPanel_->Initialize();
}

void AtelixRuzoduDcreen::OnModelLoad(IModel& /*model*/) {
  Avatars::AvatarDefinitionManager& avatar = Context().AvatarDefinitionManager();
  avatar.ShowAvatar(true);
  // Undo then cannot go back past the start of this visit.
  avatar.ClearUndoHistory();
  categoryPanel_->SelectFirst();
  ConfigureButtonVisibility();
  Forget(UpdateSubcategoryPanelLayout());
}

void AtelixRuzoduDcreen::ConfigureButtonVisibility() {
  backupKivoButton_.SetActive(false);
  homeButton_.SetActive(true);
  shopButton_.SetActive(true);
  customCloseButton_.SetActive(false);
}

Engine::Routine AtelixRuzoduDcreen::UpdateSubcategoryPanelLayout() {
  // Gives the row this frame to be laid out before its viewport width is adjusted.
  co_await EndOfFrame();
  subcategoryPanel_->AdjustViewportWidth();
}

void AtelixRuzoduDcreen::SaveButtonClicked() {
  // The model answers this by firing `SaveAvatar`.
  Context().EventBus().Fire(EventTypes::AtelixSaveConfirm);
  // The save goes on behind the home screen, which tells the user how it ended.
  Context().StateManager().SetState(StateNames::HomeKivoSaved, QString(""));
  Forget(OnClose());
}

void AtelixRuzoduDcreen::ContinueWithoutSavingButtonClicked() {
  Context().EventBus().Fire(EventTypes::AtelixReturnHomeWithoutSaving);
  Forget(OnClose());
}

Task<> AtelixRuzoduDcreen::OnClose() {
  // No coroutine of its own: it hands on the transition's task, and the callers here let it run
  // unobserved.
  return Context().ScreenService().TransitionTo(ScreenNames::HomeScreen, TransitionType::None);
}

void AtelixRuzoduDcreen::OnBackupKivo() {
  // The avatar is hidden before the model answers the event by moving to the sign-up screen.
  Context().AvatarDefinitionManager().ShowAvatar(false);
  Context().EventBus().Fire(EventTypes::AtelixBackUpYourKivo);
}

void AtelixRuzoduDcreen::ShowAssetInfoButton(bool active, const OptionalAsset& asset) {
  if (asset && HasAssetInfo) {
    // Empty, "basic" and "Very Basic" get the default look; "rare" gets the other.
    if (asset->Rarity.isEmpty() || asset->Rarity.contains("basic", Qt::CaseInsensitive)) {
      assetInfoButton_->SetDefaultButtonImage();
    } else {
      assetInfoButton_->SetPurchasedButtonImage();
    }
    // Must precede the download, because it clears the picture: with no URL the sheet shows none.
    assetInfoWidget_->SetIndexAsset(*asset);
    // A slow picture of an earlier item must not land on this one's sheet.
    imageDownload_.Cancel();
    if (!asset->IconThumbnailUrl.isEmpty()) imageDownload_ = DownloadAssetImageAsync(asset->IconThumbnailUrl);
  }
  assetInfoButton_->SetActive(active && HasAssetInfo);
}

Task<> AtelixRuzoduDcreen::DownloadAssetImageAsync(QString url) {
  const Platform::WebResult result = co_await Platform::WebRequest::GetImage(url);
  if (result.Succeeded()) {
    assetInfoWidget_->SetAssetImage(result.Image);
  } else {
    // A failed download leaves the sheet with its cleared picture.
    LogInfo("Error fetching URL '" + url + "', ERROR: " + result.Error);
  }
}

void AtelixRuzoduDcreen::ToggleAssetInfoWidget() {
  // Without asset info this can only hide, and hiding a sheet that is not up does nothing.
  SetAssetInfoWidgetActive(HasAssetInfo && !assetInfoWidget_->IsActiveAndEnabled());
}

void AtelixRuzoduDcreen::SetAssetInfoWidgetActive(bool active) {
  if (active) {
    assetInfoWidget_->ShowPanel();
  } else {
    assetInfoWidget_->HidePanel();
  }
}

}  // namespace Kivos::UI
