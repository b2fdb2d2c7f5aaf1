/*
 * Installs the asset, closet and catalog services in the application context. PhoneUser adapts the
 * closet manager and the UMA map to the interface the asset manager takes; it holds no state and
 * looks both up through Context() on each call.
 */
#include "avatar/uma_map.h"
#include "content/asset_manager.h"
#include "content/catalog_sync_service.h"
#include "core/app_context.h"
#include "services/store/closet_manager.h"

namespace Kivos::Core {
namespace {

/// The closet and the preselected avatar, as the asset manager sees them.
class PhoneUser : public Content::IContentUser {
 public:
  bool IsClosetLoaded() const override { return Context().ClosetManager().IsClosetLoaded(); }
  Task<> GetClosetFromServerAsync() override { return Context().ClosetManager().GetClosetFromServerAsync(); }
  QStringList ClosetAssetGuids() const override { return Context().ClosetManager().ClosetItemsGuid(); }
  void OnAssetIndexLoaded() override { Context().ClosetManager().CreateOrUpdateAssetTable(); }
  Models::AvatarDefinitionPtr PreselectedAvatarDefinition() const override {
    return Context().UmaMap().PreselectedAvatarDefinition;
  }
};

}  // namespace

void KivosAppContext::StartAssetService() {
  Install<Content::AssetService>();
}

void KivosAppContext::StartAssetManager() {
  // AssetService() is fetched here, so StartAssetService has to run first. In server mode the user
  // is null, so the asset manager has neither a closet nor a preselected avatar to ask.
  Install<Content::AssetManager>(AssetService(), Mode == AppMode::Server ? nullptr : std::make_unique<PhoneUser>());
}

void KivosAppContext::StartClosetManager() {
  Install<Services::ClosetManager>();
}

void KivosAppContext::StartCatalogSyncService() {
  Install<Content::ICatalogSyncService, Content::CatalogSyncService>();
}

}  // namespace Kivos::Core
