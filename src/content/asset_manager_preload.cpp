// The asset manager's preloading and progress.

#include <cmath>

#include "content/asset_manager.h"
#include "core/app_context.h"
#include "engine/runtime/waits.h"
#include "platform/log.h"

namespace Kivos::Content {
namespace {

ResourceLocations ValuesOf(const QHash<QString, ResourceLocation>& locations) {
  return {locations.begin(), locations.end()};
}

/// Whether the download succeeded.
Task<bool> Download(AssetService& assetService, const ResourceLocation& location) {
  Completion<bool> download;
  assetService.PreloadFromResourceLocations(
      {location}, [download](const ResourceLocation&, bool succeeded) { download.Resolve(succeeded); });
  // A download that cannot start is never reported, but it must count, or the bar would never fill.
  if (!AssetService::IsValidResourceLocation({location})) download.Resolve(false);
  return download.GetTask();
}

}  // namespace

Task<> AssetManager::GetAvatarClosetAsync() {
  if (user_ && !user_->IsClosetLoaded()) co_await user_->GetClosetFromServerAsync();
}

Task<> AssetManager::PrepareForPhone() {
  if (!ContentConfigInitialized()) co_await InitializeContentConfiguration();
  const Models::AvatarDefinitionPtr definition = PreselectedDefinition();
  if (!definition) throw Error("There is no preselected avatar to preload for");
  LoadResourceLocationsFromIndex(definition->BodyTypeLabel, true);
}

Task<> AssetManager::PreloadCurrentBodyType() {
  preparation_ = PrepareForPhone();
  co_await Task<>(preparation_);

  const QString label = PreselectedDefinition()->BodyTypeLabel;
  const BodyLocations& body = locations_[label];
  totalItemsCount_ = static_cast<int>(body.Thumbnails.size() + body.Assets.size() + body.SkinColors.size() +
                                      std::ssize(faceThumbnailLocations_));
  downloadedItemsCount_ = 0;
  failedItemsCount_ = 0;
  if (totalItemsCount_ == 0) {
    co_await Delay(300ms);
    if (OnPreloadProgressAction) OnPreloadProgressAction(1);
    co_return;
  }

  AsyncDownload(label);
  co_await WhenAll(streams_);
  if (failedItemsCount_ > 0)
    throw Error(QString("%1 of %2 downloads failed").arg(failedItemsCount_).arg(totalItemsCount_));
}

Task<> AssetManager::PrepareForServer() {
  if (!ContentConfigInitialized()) co_await InitializeContentConfiguration();
  LoadResourceLocationsFromIndexServer("female");
  LoadResourceLocationsFromIndexServer("male");
}

Task<> AssetManager::PreloadAssetsForServer() {
  preparation_ = PrepareForServer();
  co_await Task<>(preparation_);
  PreloadSkinColorsFromLocations("female");
  PreloadSkinColorsFromLocations("male");
  PreloadAssetsFromLocations("female");
  PreloadAssetsFromLocations("male");
}

void AssetManager::AsyncDownload(const QString& label) {
  PreloadThumbnailsFromLocations(label);
  PreloadSkinColorsFromLocations(label);
  PreloadFaceThumbnailsFromLocations();
  PreloadAssetsFromLocations(label);
}

void AssetManager::PreloadThumbnailsFromLocations(const QString& label) {
  PreloadItems(ValuesOf(locations_.at(label).Thumbnails));
}
void AssetManager::PreloadSkinColorsFromLocations(const QString& label) {
  PreloadItems(ValuesOf(locations_.at(label).SkinColors));
}
void AssetManager::PreloadAssetsFromLocations(const QString& label) {
  PreloadItems(ValuesOf(locations_.at(label).Assets));
}

void AssetManager::PreloadFaceThumbnailsFromLocations() {
  ResourceLocations thumbnails;
  for (const auto& [element, location] : faceThumbnailLocations_) thumbnails.push_back(location);
  PreloadItems(std::move(thumbnails));
}

void AssetManager::PreloadItems(ResourceLocations resources, std::size_t downloadedCount) {
  Task<> stream = Stream(std::move(resources), downloadedCount);
  std::erase_if(streams_, [](const Task<>& earlier) { return earlier.IsDone(); });
  streams_.push_back(std::move(stream));
}

Task<> AssetManager::Stream(ResourceLocations resources, std::size_t offset) {
  while (offset < resources.size()) {
    std::vector<Task<>> batch;
    while (offset < resources.size() && batch.size() < kBatchSize) batch.push_back(PreloadOne(resources[offset++]));
    co_await WhenAll(std::move(batch));
  }
}

Task<> AssetManager::PreloadOne(ResourceLocation location) {
  if (!co_await Download(assetService_, location)) ++failedItemsCount_;
  LoggingErrors([&] { OnPreloadComplete(location); });
}

void AssetManager::OnPreloadComplete(const ResourceLocation& /*location*/) {
  ++downloadedItemsCount_;
  UpdateProgress();
}

void AssetManager::UpdateProgress() {
  if (!Context().IsGameApp() || !OnPreloadProgressAction || totalItemsCount_ == 0) return;
  // A copy, because the receiver may replace itself.
  const auto report = OnPreloadProgressAction;
  report(static_cast<float>(downloadedItemsCount_) / static_cast<float>(totalItemsCount_));
}

QString AssetManager::ConvertBytesToMegabytesString(qint64 bytes) {
  return QString::number(std::llrint(static_cast<float>(bytes) / 1024 / 1024)) + "MB";
}

}  // namespace Kivos::Content
