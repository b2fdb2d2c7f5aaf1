/*
 * Finds content by key in the bundle system's catalogues and loads it as asynchronous tasks. Text
 * records are parsed on the thread pool, while most engine objects are held in one of two sets
 * that decide how long the service keeps them. Keys become locations first, so a remote catalogue
 * has to be loaded before content that only it lists can be found. Preloading only downloads, and
 * reports through a callback.
 */
#include "content/asset_service.h"

#include "content/asset_index_provider.h"
#include "content/catalog_sync_service.h"
#include "core/app_context.h"
#include "engine/bundles/bundle_system.h"
#include "models/color_codec.h"
#include "platform/json/json.h"
#include "platform/log.h"
#include "platform/thread_pool.h"

namespace Kivos::Content {
namespace {

Engine::BundleSystem& Bundles() {
  return Engine::BundleSystem::Instance();
}

}  // namespace

// Several matches are allowed and the first wins. Both callers are coroutines, so the throw faults
// their task.
template <class T>
ResourceLocation AssetService::RequireLocation(const QString& key) const {
  const ResourceLocations locations = GetResourceLocations<T>({key});
  if (locations.empty()) throw Error("The content catalogue has no \"" + key + '"');
  return locations.front();
}

template <class T>
Task<std::shared_ptr<T>> AssetService::LoadAndKeep(ResourceLocation location) {
  const auto content = co_await Bundles().Load<T>(location);
  // The set is keyed by pointer, so an object already held adds nothing. This runs after the wait,
  // so the service must outlive the load.
  kept_.insert(content);
  co_return content;
}

template <class Record>
Task<Record> AssetService::LoadRecord(QString key) {
  const auto text = co_await Bundles().Load<Engine::TextAsset>(RequireLocation<Engine::TextAsset>(key));
  co_return co_await OnPool([text] { return Json::FromFieldJson<Record>(text->Text); });
}

bool AssetService::RemoteCatalogLoaded() const {
  return Bundles().HasRemoteCatalog();
}

Task<> AssetService::LoadRemoteCatalog() {
  const QString url = Context().CatalogSyncService().GetCatalogUrl().value_or(QString());
  // The address is worked out at every call, so a changed environment or delivery method leads to
  // another load, while a catalogue already present ends here.
  if (Bundles().HasCatalog(url)) co_return;
  LogInfo(url);
  co_await Bundles().LoadCatalog(url);
}

Task<Models::AssetIndex> AssetService::LoadAssetIndex() {
  return Context().AssetIndexProvider().LoadAssetIndex();
}

ResourceLocations AssetService::GetResourceLocations(const QStringList& keys, const QString& type) const {
  return Bundles().Locate(keys, type);
}

Task<Models::SlotSettings> AssetService::LoadSlotSettings() {
  return LoadRecord<Models::SlotSettings>("SlotSettings");
}
Task<Models::EyeColorIndex> AssetService::LoadEyeColorIndex() {
  return LoadRecord<Models::EyeColorIndex>("EyeColors");
}
Task<Models::FacialHairColorIndex> AssetService::LoadFacialHairColorIndex() {
  return LoadRecord<Models::FacialHairColorIndex>("FacialHairColors");
}
Task<Models::HairColorIndex> AssetService::LoadHairColorIndex() {
  return LoadRecord<Models::HairColorIndex>("HairColors");
}
Task<Models::SkinColorIndex> AssetService::LoadSkinColorIndex() {
  return LoadRecord<Models::SkinColorIndex>("SkinColors");
}
Task<Models::FaceElementCatalog> AssetService::LoadFaceAssetIndex() {
  return LoadRecord<Models::FaceElementCatalog>("AssetIndexFace");
}

qint64 AssetService::GetDownloadSizeFromLocation(const ResourceLocation& location) const {
  return Bundles().DownloadSize({location});
}
qint64 AssetService::GetDownloadSizeFromLocations(const ResourceLocations& locations) const {
  return Bundles().DownloadSize(locations);
}

void AssetService::PreloadFromResourceLocations(const ResourceLocations& locations, PreloadCallback onComplete) {
  // Preload reads the first location unconditionally, so an empty list or a null first entry has
  // to stop here.
  if (!IsValidResourceLocation(locations)) return LogInfo("Attempting to preload from invalid Resource Location");
  Forget(Preload(locations, std::move(onComplete)));
}

Task<> AssetService::Preload(ResourceLocations locations, PreloadCallback onComplete) {
  std::exception_ptr failure;
  try {
    co_await Bundles().DownloadDependencies(locations);
  } catch (const std::exception& error) {
    LogWarning("Preload failed: " + locations.front()->PrimaryKey);
    LogError(MessageOf(error));
    // Kept so that the callback can run after the try block: one call serves success and failure,
    // and an error thrown by the callback is not taken for a failed download.
    failure = std::current_exception();
  }
  onComplete(locations.front(), failure);
}

Task<Engine::SpritePtr> AssetService::GetThumbnailForAsset(ResourceLocations locations) {
  if (!IsValidResourceLocation(locations)) co_return co_await GetFallbackForMissingThumbnail();
  co_return co_await LoadAndKeep<Engine::Sprite>(locations.front());
}

Task<Engine::SpritePtr> AssetService::GetFallbackForMissingThumbnail() {
  const ResourceLocations locations = GetResourceLocations<Engine::Sprite>({"missing", "thumbnail"});
  if (locations.empty()) co_return nullptr;
  co_return co_await LoadAndKeep<Engine::Sprite>(locations.front());
}

Task<Models::BodyTypeContainerPtr> AssetService::LoadBodyTypeContainer(ResourceLocation location) {
  return LoadAndKeep<Models::BodyTypeContainer>(std::move(location));
}

Task<Models::AssetContainerPtr> AssetService::LoadAssetContainer(ResourceLocation location) {
  const auto container = co_await Bundles().Load<Models::AssetContainer>(location);
  // A multiset holds one entry per load, even when the same pointer comes back again.
  containerLoads_.insert(container);
  co_return container;
}

void AssetService::UnloadAssetContainer(const Models::AssetContainerPtr& container) {
  // Erasing by iterator removes a single entry, so a container held twice is still held once
  // afterwards. Erasing by value would drop all its loads together.
  if (const auto load = containerLoads_.find(container); load != containerLoads_.end()) containerLoads_.erase(load);
}

Task<std::shared_ptr<const Engine::AnimationClip>> AssetService::LoadAnimationClip(ResourceLocation location) {
  // Awaits instead of returning the task, because a task of a mutable clip is a different type
  // from a task of a const one.
  co_return co_await LoadAndKeep<Engine::AnimationClip>(location);
}

Task<Engine::Template> AssetService::LoadScreen(ResourceLocation location) {
  co_return *co_await LoadAndKeep<Engine::Template>(location);
}

Task<QUrl> AssetService::LoadVideo(QString key) {
  co_return (co_await Bundles().Load<Engine::VideoClip>(RequireLocation<Engine::VideoClip>(key)))->Url;
}

}  // namespace Kivos::Content
