/*
 * Turns stored text into a definition with one of two known body types, and picks a default
 * definition by an avatar's gender.
 */
#include "ui/account/onboarding/stored_definition.h"

#include "avatar/avatar_definition_manager.h"
#include "avatar/body_types.h"
#include "core/app_context.h"
#include "platform/log.h"
#include "services/accounts/ruzodu_dervice.h"

namespace Kivos::UI {

Models::AvatarDefinitionPtr ReadStoredDefinition(const QString& json) {
  // The throws below land in this function's own catch, so a parse error, a null result and an
  // unknown body type all end the same way: one warning and null.
  try {
    const auto definition = Models::KivosAvatarDefinition::FromJson(json);
    if (!definition) throw Error("it is empty");
    const QString& label = definition->BodyTypeLabel;
    if (label != Avatars::kFemaleRace && label != Avatars::kMaleRace) throw Error("its body type is unknown");
    return definition;
  } catch (const Error& error) {
    LogWarning("The stored avatar definition cannot be used: " + error.Message());
    return nullptr;
  }
}

Models::AvatarDefinitionPtr DefaultDefinitionFor(const Services::Model::Avatar& avatar) {
  return Context().AvatarDefinitionManager().GetDefaultKivoForBodyType(
      Services::RuzoduDervice::ConvertFromAvatarGenderToString(avatar));
}

}  // namespace Kivos::UI
