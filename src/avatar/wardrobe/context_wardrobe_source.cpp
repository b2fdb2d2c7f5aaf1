/*
 * Reads each answer from the app context at the moment of the call and keeps nothing, so a newly
 * activated definition counts from the next question on.
 */
#include "avatar/wardrobe/context_wardrobe_source.h"

#include "avatar/uma_map.h"
#include "content/asset_manager.h"
#include "core/app_context.h"
#include "platform/settings.h"

namespace Kivos::Avatars {

QString ContextWardrobeSource::BodyTypeLabel() const {
  const auto& definition = Context().UmaMap().ActiveAvatarDefinition;
  if (!definition) throw Error("No avatar definition has been loaded");
  return definition->BodyTypeLabel;
}

const Models::SlotSettings& ContextWardrobeSource::SlotSettings() const {
  const auto& settings = Context().AssetManager().SlotSettings();
  if (!settings) throw Error("The slot settings have not been loaded");
  return *settings;
}

Task<Models::AssetContainerPtr> ContextWardrobeSource::LoadAssetContainer(QString assetId) {
  // This is a plain function and no coroutine, so with no active definition the error leaves the
  // call itself, before there is a task to await.
  return Context().AssetManager().LoadAssetContainer(assetId, BodyTypeLabel());
}

bool ContextWardrobeSource::IsRecording() const {
  return Platform::Settings::Development();
}

}  // namespace Kivos::Avatars
