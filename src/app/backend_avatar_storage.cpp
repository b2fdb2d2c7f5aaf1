/*
 * Saves in two awaited steps: it fetches or creates the avatar for the body type, then sends it
 * back with the new definition.
 */
#include "app/backend_avatar_storage.h"

#include "core/app_context.h"
#include "services/accounts/ruzodu_dervice.h"

namespace Kivos::App {

Task<bool> BackendAvatarStorage::SaveDefinition(QString bodyTypeLabel, QString definitionJson) {
  auto avatar = co_await Context().RuzoduDervice().GetOrCreateAvatarAsync(bodyTypeLabel);
  // Without an avatar nothing is sent.
  if (!avatar) co_return false;
  avatar->Definition = definitionJson;
  co_return (co_await Context().RuzoduDervice().UpdateAvatarAsync(avatar)).Outcome == Services::Client::Outcome::Done;
}

}  // namespace Kivos::App
