#include "ui/account/onboarding/gender_model.h"

#include "avatar/avatar_definition_manager.h"
#include "avatar/uma_map.h"
#include "content/asset_manager.h"
#include "core/app_context.h"
#include "platform/log.h"
#include "services/accounts/ruzodu_dervice.h"
#include "ui/account/common/account_flow.h"
#include "ui/account/onboarding/gender_screen.h"
#include "ui/account/onboarding/stored_definition.h"
#include "ui/framework/popups/failure_message.h"
#include "ui/framework/screen_service.h"

namespace Kivos::UI {
void GenderModel::SubscribeAll() {
  const auto choose = [this](QStringView eventName, const char* gender) {
    Context().EventBus().Subscribe(eventName, this, [this, gender] { Forget(OnGenderSelected(gender)); });
  };
  choose(EventTypes::GenderFemaleButtonClick, Avatars::kFemaleRace);
  choose(EventTypes::GenderNonBinaryButtonClick, Avatars::kMaleRace);
  choose(EventTypes::GenderMaleButtonClick, Avatars::kMaleRace);
}

void GenderModel::UnsubscribeAll() {
  Context().EventBus().UnsubscribeAll(this);
}

Task<> GenderModel::OnGenderSelected(QString gender) {
  try {
    const Models::AvatarDefinitionPtr definition = co_await SetUserAvatar(gender);
    Context().UmaMap().PreselectedAvatarDefinition = definition;
  } catch (const Error& error) {
    LogError(error.Message());
    co_return Context()
        .ScreenService()
        .GetScreen<GenderScreen>(ScreenNames::GenderScreen)
        ->ShowError(FailureMessage(error));
  }

  try {
    co_await Context().AssetManager().GetAvatarClosetAsync();
  } catch (const Error& error) {
    // The choice is stored and cannot be made again. The preload screen asks for the closet until it gets it.
    LogError(error.Message());
  }
  co_await GoTo(ScreenNames::PreloadAssetsScreen, TransitionType::SlideLeft);
  Context().EventBus().Fire(EventTypes::GenderSelectedDone);
}

Task<Models::AvatarDefinitionPtr> GenderModel::SetUserAvatar(QString gender) {
  auto [avatar, failure] = co_await Context().RuzoduDervice().FindOrCreateAvatarAsync(gender);
  if (!avatar) ThrowWithCause(failure, "The user's avatar could be neither found nor created");

  if (const QString stored = avatar->Definition.value_or(""); !stored.isEmpty()) {
    const Models::AvatarDefinitionPtr definition = ReadStoredDefinition(stored);
    co_return definition ? definition : DefaultDefinitionFor(*avatar);
  }
  const Models::AvatarDefinitionPtr definition = Context().AvatarDefinitionManager().GetDefaultKivoForBodyType(gender);
  // The record may be left over from an earlier choice whose answer was lost.
  Services::RuzoduDervice::ConvertFromStringToAvatarGender(gender, *avatar);
  avatar->Definition = definition->ToJson();
  // Else the record keeps no look, and the choice is to be made again: the next try finds the record and writes it.
  const Services::RuzoduDervice::Write write = co_await Context().RuzoduDervice().UpdateAvatarAsync(avatar);
  if (write.Outcome != Services::Client::Outcome::Done)
    ThrowWithCause(write.Failure, "The user's avatar could not be given its look");
  co_return definition;
}

}  // namespace Kivos::UI
