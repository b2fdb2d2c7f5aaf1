#pragma once

#include <QHash>
#include <QMap>
#include <QObject>
#include <QSet>
#include <map>
#include <set>

#include "content/asset_service.h"
#include "content/content_user.h"
#include "models/subcategory.h"
#include "platform/shared_tasks.h"

namespace Kivos::Content {

/// Content as the rest of Kivos sees it: the records, which wearables each body type has, their containers and
/// thumbnails, and the preloading of it all. A `label` is a body type's: "female" or "male".
class AssetManager : public QObject {
 public:
  /// The most downloads that one preload stream has in flight.
  static constexpr std::size_t kBatchSize = 10;

  /// Only the phone app needs a `user`; without one nothing is owned and nothing preselected.
  explicit AssetManager(AssetService& assetService, std::unique_ptr<IContentUser> user = nullptr);

  // The content configuration: the catalogue and seven records, each null until it is loaded and then kept.

  bool RemoteCatalogLoaded() const { return assetService_.RemoteCatalogLoaded(); }
  bool ContentConfigInitialized() const;
  /// Loads what is still missing, so it can be called again after a failure.
  Task<> InitializeContentConfiguration();
  Task<> LoadRemoteCatalog() { return assetService_.LoadRemoteCatalog(); }
  Task<> LoadAllItems();
  Task<> LoadAssetIndex();
  Task<> LoadSlotSettings();
  Task<> LoadEyeColorIndex();
  Task<> LoadHairColorIndex();
  Task<> LoadFacialHairColorIndex();
  Task<> LoadSkinColorIndex();
  Task<> LoadFaceAssetIndex();

  const Models::AssetIndex* AssetIndex() const { return assetIndex_.get(); }
  const Models::SlotSettings* SlotSettings() const { return slotSettings_.get(); }
  const Models::EyeColorIndex* EyeColorIndex() const { return eyeColors_.get(); }
  const Models::HairColorIndex* HairColorIndex() const { return hairColors_.get(); }
  const Models::FacialHairColorIndex* FacialHairColorIndex() const { return facialHairColors_.get(); }
  const Models::SkinColorIndex* SkinColorIndex() const { return skinColors_.get(); }
  const Models::FaceElementCatalog* FaceCatalog() const { return faceCatalog_.get(); }
  /// Drops the subcategories' lists, which point into the index it replaces.
  void SetAssetIndex(Models::AssetIndex record);
  void SetSlotSettings(Models::SlotSettings record) { Keep(slotSettings_, std::move(record)); }
  void SetEyeColorIndex(Models::EyeColorIndex record) { Keep(eyeColors_, std::move(record)); }
  void SetHairColorIndex(Models::HairColorIndex record) { Keep(hairColors_, std::move(record)); }
  void SetFacialHairColorIndex(Models::FacialHairColorIndex record) { Keep(facialHairColors_, std::move(record)); }
  void SetSkinColorIndex(Models::SkinColorIndex record) { Keep(skinColors_, std::move(record)); }
  void SetFaceCatalog(Models::FaceElementCatalog record) { Keep(faceCatalog_, std::move(record)); }

  // Mapping runs. Each replaces one body type's locations and the lists of all subcategories. A run never waits,
  // so no load can find a map half filled.

  /// The phone app's run. With `isWardrobeItem` it maps the wearables in the closet, and drops all others from the
  /// preselected outfit.
  void LoadResourceLocationsFromIndex(const QString& label, bool isWardrobeItem);
  /// The render server's run: every wearable of the index, and no thumbnails of them.
  void LoadResourceLocationsFromIndexServer(const QString& label);
  static QString GetFaceThumbnailName(const QString& label, const Models::IndexAsset& faceAsset);

  // Containers. A load that starts while a preload is still preparing waits for that preload's mapping run.

  /// One object for each id and body type, until it is unloaded. On any failure it logs and gives null.
  Task<Models::AssetContainerPtr> LoadAssetContainer(QString clothingId, QString label);
  Task<Models::BodyTypeContainerPtr> LoadBodyTypeContainer(QString label);
  Task<Models::AssetContainerPtr> LoadSkinColorContainer(QString skinColorName, QString label);
  Task<std::shared_ptr<const Engine::AnimatorController>> LoadAnimatorController(QString label);
  void UnloadAssetContainer(Models::AssetContainerPtr container);
  /// Null when none is loaded. Here and below, an empty `label` admits both body types.
  Models::AssetContainerPtr LoadedContainerFromAssetId(const QString& assetId, const QString& label = {}) const;
  /// In the order in which they were loaded.
  std::vector<Models::AssetContainerPtr> LoadedContainersFromAssetIds(const QStringList& assetIds,
                                                                      const QString& label = {}) const;

  // Preloading: downloads into the cache, holding nothing in memory.

  /// Gets the finished part of the phone app's preload, from 0 to 1. A failed download counts as finished.
  std::function<void(float)> OnPreloadProgressAction;

  /// Fetches the closet unless it is loaded.
  Task<> GetAvatarClosetAsync();
  /// Maps and downloads what the user owns for the preselected body type. Ends when the downloads have, and fails
  /// if one failed that the avatar is made of: the body or a wearable of the preselected outfit. Another call then
  /// fetches what is missing. Any other wearable that failed is fetched again when it is loaded.
  Task<> PreloadCurrentBodyType();
  /// Maps both body types and starts downloading all their content.
  Task<> PreloadAssetsForServer();
  /// These start streams of downloads and return; the streams go on by themselves.
  void AsyncDownload(const QString& label);
  void PreloadThumbnailsFromLocations(const QString& label);
  void PreloadSkinColorsFromLocations(const QString& label);
  void PreloadFaceThumbnailsFromLocations();
  void PreloadAssetsFromLocations(const QString& label);
  void PreloadItems(ResourceLocations resources, std::size_t downloadedCount = 0);
  /// Counts one finished download.
  void OnPreloadComplete(const ResourceLocation& location);
  void UpdateProgress();
  static QString ConvertBytesToMegabytesString(qint64 bytes);

  // What the editor and the store ask for.

  /// Entries of `AssetIndex()`, which lives as long as the manager.
  using IndexEntries = std::vector<const Models::IndexAsset*>;

  /// The live list, which the next mapping run ends; null when the subcategory has none.
  const IndexEntries* GetValidAssetsInSubcategory(const QString& subcategoryName) const;
  /// Beyond the list's end, a placeholder whose `Guid` and `AssetName` are "invalid".
  Models::IndexAsset GetAssetAtSubcategoryIndex(const QString& subcategoryName, int index) const;
  /// One for each entry of the subcategory's list, in its order; without a list, the missing thumbnail alone. An
  /// entry whose thumbnail cannot be loaded, or whose wearable failed to download, has the missing thumbnail.
  Task<std::vector<Engine::SpritePtr>> GetThumbnailsForSubcategory(Models::Subcategory subcategory);
  /// By the face elements' `AssetName`.
  Task<QMap<QString, Engine::SpritePtr>> GetFaceShapesThumbnails(Models::Subcategory subcategory, QString label);
  /// Null when the catalogue has none.
  Task<Engine::SpritePtr> GetMissingThumbnail();
  /// Lists a bought wearable in its subcategory and makes it loadable.
  Task<> DownloadAssetAndThumbnail(QString guid, QString label);
  Task<> DownloadThumbnail(QString label, Models::IndexAsset entry);
  Task<> DownloadAsset(QString label, Models::IndexAsset entry);
  /// The screen templates. They are built in, so this needs no network.
  Task<std::vector<Engine::Template>> GetSupportedScreens();

 private:
  using LocationMap = QHash<QString, ResourceLocation>;

  /// What is known of one body type's content.
  struct BodyLocations {
    LocationMap Assets;  ///< Wearables by id, and the body itself by its label.
    LocationMap SkinColors;
    LocationMap Thumbnails;
  };

  struct LoadedContainer {
    Models::AssetContainerPtr Container;
    QString Label;
  };

  template <class Record>
  static void Keep(std::unique_ptr<Record>& property, Record record) {
    property = std::make_unique<Record>(std::move(record));
  }
  template <class Record>
  Task<> LoadOnce(std::unique_ptr<Record>* property, Task<Record> (AssetService::*load)());

  /// Null when nothing of type `T` carries the keys.
  template <class T>
  ResourceLocation FirstLocation(const QStringList& keys) const {
    const ResourceLocations locations = assetService_.GetResourceLocations<T>(keys);
    return locations.empty() ? nullptr : locations.front();
  }

  /// The index's first entry of that id. Throws `Error` when there is none.
  const Models::IndexAsset& IndexedAsset(const QString& guid) const;
  QStringList UserClosetAssetGuids() const { return user_ ? user_->ClosetAssetGuids() : QStringList(); }
  /// Maps the wearables that `admits` accepts, about `expected` of them. Gives the names that have no content.
  QSet<QString> MapWearables(const QString& label, const std::function<bool(const Models::IndexAsset&)>& admits,
                             qsizetype expected, bool withThumbnails);
  /// Drops from the preselected outfit what the phone's mapping run did not walk.
  void PrunePreselectedOutfit(const QString& label, const QSet<QString>& unmapped);
  /// Maps the body itself, the skin colours and the face thumbnails.
  void MapBodyType(const QString& label);
  void LoadSkinColorsLocations(const QString& label);
  void LoadFaceAssetLocations(const QString& label);
  Task<> EnsureMapped(QString label);
  /// Whether the latest download of a mapped wearable of that name failed.
  bool FailedToDownload(const QString& assetName) const;
  /// The keys of the preload's body and preselected outfit whose latest download failed.
  /// Why the first of them failed, or null.
  std::exception_ptr FailureForTheAvatar(const QString& label) const;
  /// Null when there is none to show, or when it cannot be loaded now.
  Task<Engine::SpritePtr> LoadThumbnail(QString assetName);
  Task<Models::AssetContainerPtr> LoadAndCacheContainer(QString clothingId, QString label);

  Task<> PrepareForPhone();
  Models::AvatarDefinitionPtr PreselectedDefinition() const {
    return user_ ? user_->PreselectedAvatarDefinition() : nullptr;
  }
  Task<> PrepareForServer();
  Task<> Stream(ResourceLocations resources, std::size_t offset);
  Task<> PreloadOne(ResourceLocation location);

  AssetService& assetService_;
  std::unique_ptr<IContentUser> user_;

  std::unique_ptr<Models::AssetIndex> assetIndex_;
  std::unique_ptr<Models::SlotSettings> slotSettings_;
  std::unique_ptr<Models::EyeColorIndex> eyeColors_;
  std::unique_ptr<Models::HairColorIndex> hairColors_;
  std::unique_ptr<Models::FacialHairColorIndex> facialHairColors_;
  std::unique_ptr<Models::SkinColorIndex> skinColors_;
  std::unique_ptr<Models::FaceElementCatalog> faceCatalog_;

  std::map<QString, BodyLocations> locations_;                      ///< By label.
  std::map<std::size_t, ResourceLocation> faceThumbnailLocations_;  ///< By place in the face catalogue.
  std::map<QString, IndexEntries> subcategorySupportedAssets_;
  std::map<QString, std::vector<Engine::SpritePtr>> subcategoryToThumbnails_;
  Engine::SpritePtr missingThumbnail_;

  std::vector<LoadedContainer> loadedAssetContainers_;
  SharedTasks<std::pair<QString, QString>, Models::AssetContainerPtr> containerLoads_;

  Task<> preparation_;  ///< The latest preload, up to the end of its mapping run.
  std::vector<Task<>> streams_;
  int totalItemsCount_ = 0;
  int downloadedItemsCount_ = 0;
  /// Whose latest preload failed, and why, until it or a load succeeds.
  std::map<ResourceLocation, std::exception_ptr> failedDownloads_;
};

}  // namespace Kivos::Content
