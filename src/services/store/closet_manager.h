#pragma once

#include <QObject>
#include <QStringList>

#include "platform/task.h"
#include "services/store/asset_table.h"

namespace Kivos::Services {

/// Reads the signed-in user's closet from the backend.
class ClosetService : public QObject {
 public:
  /// Refills `closetList`, which must outlive this service. With nobody signed in it leaves the list alone;
  /// on an error it leaves it empty.
  Task<> GetClosetAsync(QStringList* closetList);
};

/// The local record of the wearables that the user owns, by `Guid`. It never writes to the backend.
class ClosetManager {
 public:
  /// Merges the asset manager's content index into the table.
  void CreateOrUpdateAssetTable();
  Task<> GetClosetFromServerAsync() { return service_.GetClosetAsync(&closetItemGuids_); }

  /// An item that is bought twice stands twice in the list.
  void AddItemToCloset(const QString& guid) { closetItemGuids_.push_back(guid); }
  void RemoveItemFromCloset(const QString& guid) { closetItemGuids_.removeOne(guid); }
  bool DoesClosetContainItemWithGuid(const QString& guid) const { return closetItemGuids_.contains(guid); }
  /// False also for a user who owns nothing.
  bool IsClosetLoaded() const { return !closetItemGuids_.isEmpty(); }

  const QStringList& ClosetItemsGuid() const { return closetItemGuids_; }
  void SetClosetItemsGuid(QStringList guids) { closetItemGuids_ = std::move(guids); }
  AssetTable& AssetIdTable() { return table_; }
  void SetAssetIdTable(AssetTable table) { table_ = std::move(table); }

 private:
  QStringList closetItemGuids_;
  AssetTable table_;
  ClosetService service_;
};

}  // namespace Kivos::Services
