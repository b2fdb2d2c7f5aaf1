#include "ui/account/onboarding/preload_assets_model.h"

#include "avatar/avatar_definition_manager.h"
#include "avatar/uma_map.h"
#include "content/asset_manager.h"
#include "core/app_context.h"
#include "platform/log.h"
#include "services/accounts/ruzodu_dervice.h"
#include "ui/account/common/account_flow.h"
#include "ui/account/onboarding/preload_assets_screen.h"
#include "ui/account/onboarding/stored_definition.h"
#include "ui/framework/popups/failure_message.h"
#include "ui/framework/screen_service.h"

namespace Kivos::UI {
namespace {

/// A little longer than the toast stays.
constexpr auto kRetryDelay = 4s;

PreloadAssetsScreen& OwnScreen() {
  return *Context().ScreenService().GetScreen<PreloadAssetsScreen>(ScreenNames::PreloadAssetsScreen);
}

}  // namespace

void PreloadAssetsModel::SubscribeAll() {
  Core::EventBus& bus = Context().EventBus();
  bus.Subscribe(EventTypes::GenderSelectedDone, this, &PreloadAssetsModel::StartLoading);
  bus.Subscribe(EventTypes::AssetScreenLoadingComplete, this, &PreloadAssetsModel::OnLoadComplete);
  bus.Subscribe(EventTypes::LoadAvatar, this, &PreloadAssetsModel::OnLoadAvatar);
}

void PreloadAssetsModel::UnsubscribeAll() {
  Context().EventBus().UnsubscribeAll(this);
}

Task<> PreloadAssetsModel::OnLoadAvatar(QString definition) {
  Context().UmaMap().PreselectedAvatarDefinition = ReadStoredDefinition(definition);
  if (!Context().UmaMap().PreselectedAvatarDefinition) co_await UntilDone(&PreloadAssetsModel::PreselectDefault);
  Context().EventBus().Fire(EventTypes::GenderSelectedDone);
}

Task<> PreloadAssetsModel::StartLoading() {
  OwnScreen().SetProgress(0);
  co_await UntilDone(&PreloadAssetsModel::Download);
  OwnScreen().SetProgress(1);
}

void PreloadAssetsModel::UpdateLoadProgress(float progress) {
  // Failed downloads count as progress too, so the last of the bar waits for the outcome.
  if (progress < 1) OwnScreen().SetProgress(progress);
}

Task<> PreloadAssetsModel::OnLoadComplete() {
  co_await UntilDone(&PreloadAssetsModel::DressAvatar);
  co_await GoTo(ScreenNames::AtelixRuzoduDcreen, TransitionType::None);
  Context().EventBus().Fire(EventTypes::AssetScreenLoadingDone);
}

Task<> PreloadAssetsModel::UntilDone(Step step) {
  while (true) {
    QString message;
    try {
      co_return co_await (this->*step)();
    } catch (const Error& error) {
      LogError("Preloading failed and will be tried again: " + error.Message());
      message = FailureMessage(error);
    }
    OwnScreen().ShowError(message);
    co_await Delay(kRetryDelay);
  }
}

// The stored text stays as it is until the user saves.
Task<> PreloadAssetsModel::PreselectDefault() {
  const auto avatar = co_await Context().RuzoduDervice().GetAvatarAsync();
  Context().UmaMap().PreselectedAvatarDefinition = DefaultDefinitionFor(avatar.value_or(Services::Model::Avatar{}));
}

Task<> PreloadAssetsModel::Download() {
  co_await Context().AssetManager().GetAvatarClosetAsync();
  Context().AssetManager().OnPreloadProgressAction = [model = QPointer(this)](float progress) {
    if (model) model->UpdateLoadProgress(progress);
  };
  co_await Context().AssetManager().PreloadCurrentBodyType();
}

Task<> PreloadAssetsModel::DressAvatar() {
  const Models::AvatarDefinitionPtr definition = Context().UmaMap().PreselectedAvatarDefinition;
  if (co_await TryToWear(definition)) co_return;

  // Either the network is at fault, and then the default fails as well, or the definition names something that does
  // not exist. One more try after the default has loaded rules out a network that came back in between.
  const auto fallback = Context().AvatarDefinitionManager().GetDefaultKivoForBodyType(definition->BodyTypeLabel);
  if (!co_await TryToWear(fallback)) throw Error("The avatar could not be loaded");
  if (!co_await TryToWear(definition)) {
    Context().UmaMap().PreselectedAvatarDefinition = fallback;
    Context().AvatarDefinitionManager().ShowAvatar(true);
  }
}

Task<bool> PreloadAssetsModel::TryToWear(Models::AvatarDefinitionPtr definition) {
  try {
    co_await Context().AvatarDefinitionManager().LoadAvatarDefinition(definition, true, true);
    co_return true;
  } catch (const Error& error) {
    LogError(error.Message());
    co_return false;
  }
}

}  // namespace Kivos::UI
