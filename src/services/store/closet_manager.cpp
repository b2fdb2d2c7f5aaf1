/*
 * Copies the signed-in user's closet from the backend into a caller's list, and merges the content
 * index into the asset table if that index exists.
 */
#include "services/store/closet_manager.h"

#include "backend/api/closet_api.h"
#include "content/asset_manager.h"
#include "core/app_context.h"
#include "platform/log.h"
#include "services/accounts/account_service.h"

namespace Kivos::Services {

Task<> ClosetService::GetClosetAsync(QStringList* closetList) {
  if (!Context().AccountService().IsUserSignedIn()) {
    LogInfo("GetClosetAsync: can't get the users closet because the user is not logged in");
    co_return;
  }
  // Clearing comes before the waits, so readers see an empty list while the request runs.
  closetList->clear();
  const QString userId = co_await Context().AccountService().GetUserId();
  const auto items = co_await Api::ClosetApi().GetClosetAsync(userId);
  if (!items) co_return;
  // An item without an id still takes a place, as an empty string.
  for (const auto& item : *items) closetList->push_back(item.AssetId.value_or(QString()));
}

void ClosetManager::CreateOrUpdateAssetTable() {
  const Models::AssetIndex* index = Context().AssetManager().AssetIndex();
  if (index == nullptr) return LogError("AssetIndex is null");
  table_.CreateOrUpdateAssetTable(*index);
}

}  // namespace Kivos::Services
