// What the asset manager answers to the editor, the store and the screen service.

#include <algorithm>

#include "content/asset_manager.h"
#include "engine/bundles/bundle_system.h"
#include "platform/log.h"

namespace Kivos::Content {
namespace {

using Engine::Sprite;
using Engine::SpritePtr;
using Models::IndexAsset;

// The results are in the order of the tasks, whichever finishes first, so callers can match them
// to their inputs by position.
template <class T>
Task<std::vector<T>> ResultsOf(std::vector<Task<T>> tasks) {
  co_await WhenAll(tasks);
  std::vector<T> results;
  for (const Task<T>& task : tasks) results.push_back(task.Result());
  co_return results;
}

}  // namespace

// `find` is used because `operator[]` would add an empty list for an unknown name, and callers
// take null to mean that there is none.
const AssetManager::IndexEntries* AssetManager::GetValidAssetsInSubcategory(const QString& subcategoryName) const {
  const auto found = subcategorySupportedAssets_.find(subcategoryName);
  return found == subcategorySupportedAssets_.end() ? nullptr : &found->second;
}

// The entry is returned as a copy, so it outlives the next mapping run. For a list of three, the
// indexes -1 and 3 both give the placeholder.
IndexAsset AssetManager::GetAssetAtSubcategoryIndex(const QString& subcategoryName, int index) const {
  const IndexEntries* assets = GetValidAssetsInSubcategory(subcategoryName);
  if (assets != nullptr && index >= 0 && index < std::ssize(*assets)) return *(*assets)[index];
  return {.Guid = "invalid", .AssetName = "invalid", .Subcategory = subcategoryName};
}

Task<std::vector<SpritePtr>> AssetManager::GetThumbnailsForSubcategory(Models::Subcategory subcategory) {
  const QString name = subcategory.Name;
  // A purchase or a mapping run may change the list during the wait; the answer must match the list as it then is.
  while (const IndexEntries* list = GetValidAssetsInSubcategory(name)) {
    if (subcategoryToThumbnails_.contains(name)) co_return subcategoryToThumbnails_[name];

    // The list is copied because a mapping run during the waits may destroy the original. The copy
    // also serves to detect a change afterwards.
    const IndexEntries assets = *list;
    std::vector<Task<SpritePtr>> loads;
    for (const IndexAsset* asset : assets) loads.push_back(LoadThumbnail(asset->AssetName));
    std::vector<SpritePtr> thumbnails = co_await ResultsOf(std::move(loads));
    // What is missing now is asked for again next time.
    const bool complete = std::ranges::none_of(thumbnails, [](const SpritePtr& thumbnail) { return !thumbnail; });
    // Completeness was worked out before this step, as the placeholders would hide the gaps. If
    // the second of three sprites is missing, the answer is first, placeholder, third; it is not
    // cached, and the next request loads all three again.
    for (SpritePtr& thumbnail : thumbnails) {
      if (!thumbnail) thumbnail = co_await GetMissingThumbnail();
    }
    // The old pointer may dangle after the waits, so the list is looked up anew. If it changed,
    // the loop starts over; if it is gone, the loop ends and the missing thumbnail alone is
    // returned.
    list = GetValidAssetsInSubcategory(name);
    if (list == nullptr || *list != assets) continue;
    if (complete) subcategoryToThumbnails_[name] = thumbnails;
    co_return thumbnails;
  }
  LogInfo("Thumbnails requested for empty subcategory: " + name);
  co_return std::vector{co_await GetMissingThumbnail()};
}

Task<SpritePtr> AssetManager::LoadThumbnail(QString assetName) {
  // A wearable that failed to download has to be fetched again before it is offered as it is.
  if (FailedToDownload(assetName)) co_return nullptr;
  try {
    // The await stays inside the `try`, so that a failure during the load is caught here and
    // becomes null. One bad sprite then does not fail the whole subcategory.
    co_return co_await assetService_.GetThumbnailForAsset(
        assetService_.GetResourceLocations<Sprite>({assetName, "thumbnail"}));
  } catch (const std::exception& error) {
    LogError("Could not load the thumbnail of " + assetName + ": " + MessageOf(error));
    co_return nullptr;
  }
}

Task<QMap<QString, SpritePtr>> AssetManager::GetFaceShapesThumbnails(Models::Subcategory subcategory, QString label) {
  const SpritePtr fallback = co_await GetMissingThumbnail();
  QMap<QString, SpritePtr> thumbnails;
  // The catalogue and its size are tested on each pass, because it may be replaced while a
  // thumbnail is awaited.
  for (std::size_t i = 0; faceCatalog_ && i < faceCatalog_->Assets.size(); ++i) {
    // The element is a copy for the same reason: it is used again after the wait.
    const IndexAsset element = faceCatalog_->Assets[i];
    // The requested name is put in lower case before comparing, so "Eyes" matches elements of
    // "eyes". An element whose place has no mapped thumbnail is left out of the answer.
    if (element.Subcategory != subcategory.Name.toLower() || !faceThumbnailLocations_.contains(i)) continue;
    // For repeated names the first element wins, and the later ones cost no download.
    if (thumbnails.contains(element.AssetName)) continue;
    const ResourceLocations locations =
        assetService_.GetResourceLocations<Sprite>({GetFaceThumbnailName(label, element), "thumbnail"});
    SpritePtr thumbnail = fallback;
    // The fallback covers an element without a sprite for this label. A failed load is thrown to
    // the caller, unlike in `LoadThumbnail`.
    if (!locations.empty()) thumbnail = co_await assetService_.GetThumbnailForAsset(locations);
    thumbnails.insert(element.AssetName, thumbnail);
  }
  co_return thumbnails;
}

Task<SpritePtr> AssetManager::GetMissingThumbnail() {
  // A null answer is not remembered, so the next call asks the service again.
  if (!missingThumbnail_) missingThumbnail_ = co_await assetService_.GetFallbackForMissingThumbnail();
  co_return missingThumbnail_;
}

// The reference points into the index and ends when the index is replaced. Code that waits must
// copy the entry or look it up again afterwards.
const IndexAsset& AssetManager::IndexedAsset(const QString& guid) const {
  if (!assetIndex_) throw Error("The content index is not loaded");
  const auto found = std::ranges::find(assetIndex_->Assets, guid, &IndexAsset::Guid);
  if (found == assetIndex_->Assets.end()) throw Error("The content index has no asset " + guid);
  return *found;
}

Task<> AssetManager::DownloadAssetAndThumbnail(QString guid, QString label) {
  // Mapping comes first, because a run that ended later would clear the list entry added below.
  co_await EnsureMapped(label);
  const IndexAsset entry = IndexedAsset(guid);
  co_await DownloadThumbnail(label, entry);
  co_await DownloadAsset(label, entry);
}

Task<> AssetManager::DownloadThumbnail(QString label, IndexAsset entry) {
  const SpritePtr thumbnail = co_await assetService_.GetThumbnailForAsset(
      assetService_.GetResourceLocations<Sprite>({entry.AssetName, "thumbnail", label}));
  // The entry is looked up again after the wait, so that the pointer put in the list belongs to
  // the index now held.
  const IndexAsset& indexed = IndexedAsset(entry.Guid);
  IndexEntries& assets = subcategorySupportedAssets_[indexed.Subcategory];
  // Entries are compared by value, so a second call for the same wearable adds nothing.
  if (std::ranges::any_of(assets, [&](const IndexAsset* listed) { return *listed == indexed; })) co_return;
  // The list and its thumbnails grow together, whatever the sprites are called: two items may share the placeholder.
  assets.push_back(&indexed);
  // A cached answer is returned without comparing lengths, so it has to grow with the list: 4
  // entries and 4 sprites become 5 and 5. Without a cached answer, the next request loads them
  // all.
  if (subcategoryToThumbnails_.contains(indexed.Subcategory))
    subcategoryToThumbnails_[indexed.Subcategory].push_back(thumbnail);
}

// No container is fetched here. The location is put into the map, where `LoadAssetContainer` finds
// it when the wearable is loaded.
Task<> AssetManager::DownloadAsset(QString label, IndexAsset entry) {
  co_await EnsureMapped(label);
  const ResourceLocation location = FirstLocation<Models::AssetContainer>({entry.AssetName, label});
  if (!location)
    throw Error("The content catalogue has no \"" + entry.AssetName + "\" for the body type \"" + label + '"');
  locations_[label].Assets.insert(entry.AssetName, location);
}

// The templates come in the order in which the service lists their locations; without locations
// the result is empty.
Task<std::vector<Engine::Template>> AssetManager::GetSupportedScreens() {
  std::vector<Task<Engine::Template>> loads;
  for (const ResourceLocation& location :
       assetService_.GetResourceLocations<Engine::Template>({Engine::BundleSystem::kScreenKey})) {
    loads.push_back(assetService_.LoadScreen(location));
  }
  return ResultsOf(std::move(loads));
}

}  // namespace Kivos::Content
