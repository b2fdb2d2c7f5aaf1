// The asset manager's records, mapping runs and containers.

#include "content/asset_manager.h"

#include "core/app_context.h"
#include "platform/log.h"

namespace Kivos::Content {
namespace {

using Models::AssetContainerPtr;
using Models::IndexAsset;

// A key missing from the map yields a null location, which becomes an error here, so callers can
// use the result without testing it.
ResourceLocation Require(const QHash<QString, ResourceLocation>& locations, const QString& key, const QString& label) {
  if (ResourceLocation location = locations.value(key)) return location;
  throw Error("No content \"" + key + "\" was found for the body type \"" + label + '"');
}

}  // namespace

AssetManager::AssetManager(AssetService& assetService, std::unique_ptr<IContentUser> user)
    : assetService_(assetService), user_(std::move(user)) {}

bool AssetManager::ContentConfigInitialized() const {
  return RemoteCatalogLoaded() && assetIndex_ && slotSettings_ && eyeColors_ && hairColors_ && skinColors_ &&
         facialHairColors_ && faceCatalog_;
}

// After a partial failure a second call asks just for what is missing, because the record loads
// return at once when their record is held.
Task<> AssetManager::InitializeContentConfiguration() {
  if (!RemoteCatalogLoaded()) co_await LoadRemoteCatalog();
  co_await LoadAllItems();
}

// The seven loads overlap and may finish in any order, so none of them may rely on another's
// record.
Task<> AssetManager::LoadAllItems() {
  return WhenAll(std::vector{LoadAssetIndex(), LoadSlotSettings(), LoadEyeColorIndex(), LoadHairColorIndex(),
                             LoadFacialHairColorIndex(), LoadSkinColorIndex(), LoadFaceAssetIndex()});
}

// The first test saves the request when the record is held. A failed request throws before
// anything is stored, so the property stays null and a later call tries again.
template <class Record>
Task<> AssetManager::LoadOnce(std::unique_ptr<Record>* property, Task<Record> (AssetService::*load)()) {
  if (*property) co_return;
  Record record = co_await (assetService_.*load)();
  // If an overlapping load was first, callers may already point into its record.
  if (!*property) Keep(*property, std::move(record));
}

void AssetManager::SetAssetIndex(Models::AssetIndex record) {
  // The lists hold raw pointers into the record that `Keep` is about to destroy, so they go first.
  // The thumbnails match the lists by position and go with them.
  subcategorySupportedAssets_.clear();
  subcategoryToThumbnails_.clear();
  Keep(assetIndex_, std::move(record));
}

Task<> AssetManager::LoadAssetIndex() {
  // This return also keeps the user from being told again about an index that is already held.
  // `SetAssetIndex` stores a record without telling the user.
  if (assetIndex_) co_return;
  co_await LoadOnce(&assetIndex_, &AssetService::LoadAssetIndex);
  if (user_ && Context().IsGameApp()) user_->OnAssetIndexLoaded();
}

Task<> AssetManager::LoadSlotSettings() {
  return LoadOnce(&slotSettings_, &AssetService::LoadSlotSettings);
}
Task<> AssetManager::LoadEyeColorIndex() {
  return LoadOnce(&eyeColors_, &AssetService::LoadEyeColorIndex);
}
Task<> AssetManager::LoadHairColorIndex() {
  return LoadOnce(&hairColors_, &AssetService::LoadHairColorIndex);
}
Task<> AssetManager::LoadFacialHairColorIndex() {
  return LoadOnce(&facialHairColors_, &AssetService::LoadFacialHairColorIndex);
}
Task<> AssetManager::LoadSkinColorIndex() {
  return LoadOnce(&skinColors_, &AssetService::LoadSkinColorIndex);
}
Task<> AssetManager::LoadFaceAssetIndex() {
  return LoadOnce(&faceCatalog_, &AssetService::LoadFaceAssetIndex);
}

void AssetManager::LoadResourceLocationsFromIndex(const QString& label, bool isWardrobeItem) {
  // This empties all three maps and also creates the entry by which `EnsureMapped` knows that the
  // label has had a run.
  locations_[label] = {};
  subcategorySupportedAssets_.clear();
  subcategoryToThumbnails_.clear();
  // If any of these conditions fails, the run maps just the body, the skin colours and the faces,
  // and leaves the preselected outfit as it is.
  if (isWardrobeItem && Context().IsGameApp() && assetIndex_) {
    const QStringList guids = UserClosetAssetGuids();
    const QSet<QString> closet(guids.begin(), guids.end());
    const auto owned = [&](const IndexAsset& entry) { return closet.contains(entry.Guid); };
    const QSet<QString> unmapped = MapWearables(label, owned, closet.size(), /*withThumbnails=*/true);
    // Pruning reads the map that `MapWearables` has just filled. Run earlier, it would find the
    // map empty and drop the whole outfit.
    PrunePreselectedOutfit(label, unmapped);
  }
  MapBodyType(label);
}

// Both body types share the subcategory lists. A run for "male" after one for "female" therefore
// leaves the lists of the male run, while `locations_` keeps the maps of both.
void AssetManager::LoadResourceLocationsFromIndexServer(const QString& label) {
  locations_[label].Assets.clear();
  locations_[label].SkinColors.clear();
  subcategorySupportedAssets_.clear();
  if (!assetIndex_) return;
  const auto every = [](const IndexAsset&) { return true; };
  MapWearables(label, every, std::ssize(assetIndex_->Assets), /*withThumbnails=*/false);
  MapBodyType(label);
}

// Callers must have checked that `assetIndex_` is set. The run appends to the maps and lists
// without clearing them, which is also left to the caller.
QSet<QString> AssetManager::MapWearables(const QString& label, const std::function<bool(const IndexAsset&)>& admits,
                                         qsizetype expected, bool withThumbnails) {
  BodyLocations& body = locations_[label];
  // The extra place is for the body itself, which `MapBodyType` adds under its label: a closet of
  // 20 reserves 21.
  body.Assets.reserve(expected + 1);
  if (withThumbnails) body.Thumbnails.reserve(expected);
  // The run's names are those mapped and those without content, which a second entry of the name would find
  // again. One pass over the index reads each entry while it is still in the processor's cache.
  QSet<QString> unmapped;
  const QString thumbnailKey = QStringLiteral("thumbnail");
  for (const IndexAsset& entry : assetIndex_->Assets) {
    if (!admits(entry)) continue;
    // If two admitted entries are called "hat", the first is mapped or noted as unmapped, and the
    // second is logged and skipped. The name thus enters its subcategory's list at most once.
    if (body.Assets.contains(entry.AssetName) || unmapped.contains(entry.AssetName)) {
      LogWarning("Duplicate Asset found in AssetIndex from backend: " + entry.AssetName);
      continue;
    }
    const auto location = FirstLocation<Models::AssetContainer>({entry.AssetName, label});
    if (!location) {
      unmapped.insert(entry.AssetName);
      continue;
    }
    body.Assets.insert(entry.AssetName, location);
    // The list keeps the address of the entry inside the index, so its order is the index's order,
    // and it is valid until the index is replaced.
    subcategorySupportedAssets_[entry.Subcategory].push_back(&entry);
    if (!withThumbnails) continue;
    const auto thumbnail = FirstLocation<Engine::Sprite>({entry.AssetName, thumbnailKey, label});
    // A wearable without a thumbnail stays mapped and listed; it just adds nothing to the
    // thumbnails to preload.
    if (thumbnail) body.Thumbnails.insert(thumbnail->PrimaryKey, thumbnail);
  }
  return unmapped;
}

// An owned wearable without content is kept, since the index does know it. With clothes a, b and
// c, where a is mapped, b is unmapped and c was not admitted, the outfit becomes a and b.
void AssetManager::PrunePreselectedOutfit(const QString& label, const QSet<QString>& unmapped) {
  const Models::AvatarDefinitionPtr definition = PreselectedDefinition();
  if (!definition || !definition->Clothes) return;
  const LocationMap& mapped = locations_[label].Assets;
  QStringList kept;
  for (const QString& id : *definition->Clothes) {
    if (mapped.contains(id) || unmapped.contains(id)) {
      kept.push_back(id);
    } else {
      LogInfo("The asset is not present in the index " + id);
    }
  }
  // `kept` is made by leaving ids out, so equal sizes mean equal lists and the definition can stay
  // untouched.
  if (kept.size() != definition->Clothes->size()) definition->Clothes = Models::MakeClothes(kept);
}

// The body shares the `Assets` map with the wearables, so it is preloaded and counted with them.
// This must run after `MapWearables`, or the name test below would not see the wearables.
void AssetManager::MapBodyType(const QString& label) {
  BodyLocations& body = locations_[label];
  // A wearable of the same name, which no content should have, keeps its place.
  if (const auto location = FirstLocation<Models::BodyTypeContainer>({label}); location && !body.Assets.contains(label))
    body.Assets.insert(label, location);
  LoadSkinColorsLocations(label);
  LoadFaceAssetLocations(label);
}

void AssetManager::LoadSkinColorsLocations(const QString& label) {
  if (!skinColors_) return;
  for (const Models::SkinColorPreset& preset : skinColors_->SkinColors) {
    const auto location = FirstLocation<Models::AssetContainer>({preset.Name, "skincolor", label});
    // A colour without content is left out, and `LoadSkinColorContainer` then throws for it.
    if (location) locations_[label].SkinColors.insert(preset.Name, location);
  }
}

void AssetManager::LoadFaceAssetLocations(const QString& label) {
  if (!faceCatalog_) return;
  for (std::size_t i = 0; i < faceCatalog_->Assets.size(); ++i) {
    const auto location =
        FirstLocation<Engine::Sprite>({GetFaceThumbnailName(label, faceCatalog_->Assets[i]), "thumbnail"});
    // The key is the element's place in the catalogue, and `GetFaceShapesThumbnails` looks it up
    // by the same place. One map serves both body types.
    if (location) faceThumbnailLocations_[i] = location;
  }
}

// Mapping and display both build their lookup key here, so the format has to match the content's
// keys. Subcategory "eyes" and name "round" give "eyes-round-f" for "female" and "eyes-round-m"
// for any other label.
QString AssetManager::GetFaceThumbnailName(const QString& label, const IndexAsset& faceAsset) {
  return faceAsset.Subcategory + '-' + faceAsset.AssetName + (label == "female" ? "-f" : "-m");
}

Task<> AssetManager::EnsureMapped(QString label) {
  try {
    // The wait is on a copy, because another preload may assign `preparation_` in the meantime.
    co_await Task<>(preparation_);
  } catch (const std::exception&) {
    // The preload reports its own failure; this load goes on with what there is.
  }
  // This run maps no wearables. After it the body and the skin colours can be loaded, but a
  // wearable is found only once `DownloadAsset` or a wardrobe run has mapped it.
  if (!locations_.contains(label)) LoadResourceLocationsFromIndex(label, false);
}

Task<AssetContainerPtr> AssetManager::LoadAssetContainer(QString clothingId, QString label) {
  // With an empty label the lookup would match a container of either body type, so its result is
  // not used then.
  if (AssetContainerPtr loaded = LoadedContainerFromAssetId(clothingId, label); loaded && !label.isEmpty())
    co_return loaded;
  // Overlapping calls for the same id and label join one load, so the container is not fetched and
  // listed twice.
  co_return co_await containerLoads_.Join({clothingId, label},
                                          [&] { return LoadAndCacheContainer(clothingId, label); });
}

Task<AssetContainerPtr> AssetManager::LoadAndCacheContainer(QString clothingId, QString label) {
  try {
    co_await EnsureMapped(label);
    // The location is held by value across the download, during which a mapping run may reset the
    // map it came from.
    const ResourceLocation location = Require(locations_[label].Assets, clothingId, label);
    const auto container = co_await assetService_.LoadAssetContainer(location);
    // A successful load ends an earlier preload failure, so `FailedToDownload` stops hiding the
    // wearable's thumbnail.
    failedDownloads_.erase(location);
    // The lookups of loaded containers compare this id, so it is set before the container is
    // listed.
    container->assetId = clothingId;
    loadedAssetContainers_.push_back({container, label});
    co_return container;
  } catch (const std::exception& error) {
    LogError("Error loading asset: " + clothingId);
    LogError(MessageOf(error));
    co_return nullptr;
  }
}

// The body is stored under its own label, hence the label as both key and body type. Unlike
// `LoadAssetContainer`, this passes failures on to the caller.
Task<Models::BodyTypeContainerPtr> AssetManager::LoadBodyTypeContainer(QString label) {
  co_await EnsureMapped(label);
  co_return co_await assetService_.LoadBodyTypeContainer(Require(locations_[label].Assets, label, label));
}

Task<std::shared_ptr<const Engine::AnimatorController>> AssetManager::LoadAnimatorController(QString label) {
  co_return (co_await LoadBodyTypeContainer(label))->IdleAnimator;
}

// The container is not added to `loadedAssetContainers_`, so the lookups by asset id do not find
// it. Failures are thrown.
Task<AssetContainerPtr> AssetManager::LoadSkinColorContainer(QString skinColorName, QString label) {
  co_await EnsureMapped(label);
  co_return co_await assetService_.LoadAssetContainer(Require(locations_[label].SkinColors, skinColorName, label));
}

void AssetManager::UnloadAssetContainer(AssetContainerPtr container) {
  // The entry goes before the service unloads the container, so no lookup can hand out one that is
  // being unloaded.
  std::erase_if(loadedAssetContainers_, [&](const LoadedContainer& loaded) { return loaded.Container == container; });
  assetService_.UnloadAssetContainer(container);
}

// If several match, as can happen with an empty label, the one loaded first is given.
AssetContainerPtr AssetManager::LoadedContainerFromAssetId(const QString& assetId, const QString& label) const {
  const std::vector<AssetContainerPtr> containers = LoadedContainersFromAssetIds({assetId}, label);
  return containers.empty() ? nullptr : containers.front();
}

std::vector<AssetContainerPtr> AssetManager::LoadedContainersFromAssetIds(const QStringList& assetIds,
                                                                          const QString& label) const {
  std::vector<AssetContainerPtr> containers;
  for (const auto& [container, loadedFor] : loadedAssetContainers_) {
    if (assetIds.contains(container->assetId) && (label.isEmpty() || label == loadedFor))
      containers.push_back(container);
  }
  return containers;
}

}  // namespace Kivos::Content
