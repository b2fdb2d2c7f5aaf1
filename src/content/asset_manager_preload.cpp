// The asset manager's preloading and progress.

#include <algorithm>
#include <cmath>

#include "content/asset_manager.h"
#include "core/app_context.h"
#include "engine/runtime/waits.h"
#include "platform/log.h"

namespace Kivos::Content {
namespace {

// A QHash iterator yields the value and not a pair, so the range copies just the locations, in no
// particular order.
ResourceLocations ValuesOf(const QHash<QString, ResourceLocation>& locations) {
  return {locations.begin(), locations.end()};
}

/// Why the download failed, or null when it succeeded.
Task<std::exception_ptr> Download(AssetService& assetService, const ResourceLocation& location) {
  // The failure travels as the task's value instead of being thrown, so one failed download does
  // not end the batch it belongs to.
  Completion<std::exception_ptr> download;
  assetService.PreloadFromResourceLocations(
      {location}, [download](const ResourceLocation&, std::exception_ptr failure) { download.Resolve(failure); });
  // A download that cannot start is never reported, but it must count, or the bar would never fill.
  if (!AssetService::IsValidResourceLocation({location}))
    download.Resolve(std::make_exception_ptr(Error("The content has no location to download from")));
  return download.GetTask();
}

}  // namespace

// `PrepareForPhone` does not fetch the closet itself. Its mapping run works with the guids that
// the user object has at that moment.
Task<> AssetManager::GetAvatarClosetAsync() {
  if (user_ && !user_->IsClosetLoaded()) co_await user_->GetClosetFromServerAsync();
}

Task<> AssetManager::PrepareForPhone() {
  if (!ContentConfigInitialized()) co_await InitializeContentConfiguration();
  const Models::AvatarDefinitionPtr definition = PreselectedDefinition();
  // This error ends `PreloadCurrentBodyType`, while `EnsureMapped` catches it and goes on.
  if (!definition) throw Error("There is no preselected avatar to preload for");
  LoadResourceLocationsFromIndex(definition->BodyTypeLabel, true);
}

Task<> AssetManager::PreloadCurrentBodyType() {
  // The task is stored before it is awaited, so that a container load starting meanwhile can find
  // it and wait for the mapping run.
  preparation_ = PrepareForPhone();
  co_await Task<>(preparation_);

  const QString label = PreselectedDefinition()->BodyTypeLabel;
  const BodyLocations& body = locations_[label];
  // The total has to cover what `AsyncDownload` starts. With 20 thumbnails, 21 assets (20
  // wearables and the body), 10 skin colours and 9 faces it is 60, and each finished download adds
  // a sixtieth.
  totalItemsCount_ = static_cast<int>(body.Thumbnails.size() + body.Assets.size() + body.SkinColors.size() +
                                      std::ssize(faceThumbnailLocations_));
  downloadedItemsCount_ = 0;
  if (totalItemsCount_ == 0) {
    co_await Delay(300ms);
    // `UpdateProgress` reports nothing while the total is zero, so the finished state is reported
    // directly.
    if (OnPreloadProgressAction) OnPreloadProgressAction(1);
    co_return;
  }

  AsyncDownload(label);
  // `streams_` can also hold streams of an earlier call that are still running, and these are
  // awaited too.
  co_await WhenAll(streams_);
  // Without these the avatar cannot be shown as it is. The editor does without anything else until it is chosen.
  // The cause tells a lost connection from a content host that answered with an error.
  if (const std::exception_ptr failure = FailureForTheAvatar(label))
    ThrowWithCause(failure, "Could not download what the avatar is made of: " + MessageOf(failure));
}

std::exception_ptr AssetManager::FailureForTheAvatar(const QString& label) const {
  const auto body = locations_.find(label);
  if (body == locations_.end()) return nullptr;
  // The body is looked at first: if both it and a shirt failed, the body's failure is the one
  // given.
  QStringList keys{label};
  if (const Models::AvatarDefinitionPtr definition = PreselectedDefinition(); definition && definition->Clothes)
    keys += *definition->Clothes;
  for (const QString& key : keys) {
    // A key without a mapped location gives a null one, which finds nothing, because `PreloadOne`
    // records no failure under null.
    const auto failed = failedDownloads_.find(body->second.Assets.value(key));
    if (failed != failedDownloads_.end()) return failed->second;
  }
  return nullptr;
}

// A failure for either body type counts, since the name is looked up in the maps of all labels.
bool AssetManager::FailedToDownload(const QString& assetName) const {
  return std::ranges::any_of(locations_, [&](const auto& body) {
    const ResourceLocation location = body.second.Assets.value(assetName);
    return location && failedDownloads_.contains(location);
  });
}

Task<> AssetManager::PrepareForServer() {
  if (!ContentConfigInitialized()) co_await InitializeContentConfiguration();
  LoadResourceLocationsFromIndexServer("female");
  LoadResourceLocationsFromIndexServer("male");
}

// This ends once the streams are started, without waiting for them. Failed downloads are not
// thrown but noted in `failedDownloads_`.
Task<> AssetManager::PreloadAssetsForServer() {
  preparation_ = PrepareForServer();
  co_await Task<>(preparation_);
  PreloadSkinColorsFromLocations("female");
  PreloadSkinColorsFromLocations("male");
  PreloadAssetsFromLocations("female");
  PreloadAssetsFromLocations("male");
}

// The label must have had a mapping run, because `at` throws for an unknown one. The four streams
// run side by side, so up to 4 × 10 = 40 downloads can be in flight.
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

// `downloadedCount` is the index to start from: with 25 resources and a count of 20, the last five
// are fetched. The skipped ones are not added to the progress.
void AssetManager::PreloadItems(ResourceLocations resources, std::size_t downloadedCount) {
  Task<> stream = Stream(std::move(resources), downloadedCount);
  // Finished streams are dropped here, which keeps the vector from growing with each preload.
  std::erase_if(streams_, [](const Task<>& earlier) { return earlier.IsDone(); });
  streams_.push_back(std::move(stream));
}

// A batch must finish before the next one starts, so its slowest download holds up the rest. From
// offset 0, 25 resources go as 10, 10 and 5.
Task<> AssetManager::Stream(ResourceLocations resources, std::size_t offset) {
  while (offset < resources.size()) {
    std::vector<Task<>> batch;
    while (offset < resources.size() && batch.size() < kBatchSize) batch.push_back(PreloadOne(resources[offset++]));
    co_await WhenAll(std::move(batch));
  }
}

Task<> AssetManager::PreloadOne(ResourceLocation location) {
  const std::exception_ptr failure = co_await Download(assetService_, location);
  // The map reflects the latest attempt: a success removes an older failure. A null location is
  // counted below but not recorded.
  if (location && !failure) failedDownloads_.erase(location);
  if (location && failure) failedDownloads_[location] = failure;
  // The outcome is recorded before the report, so a progress receiver already finds it in place.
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
  // Both counts become floats first, since integer division would give 0 until the end: 15 of 60
  // is 0.25.
  report(static_cast<float>(downloadedItemsCount_) / static_cast<float>(totalItemsCount_));
}

QString AssetManager::ConvertBytesToMegabytesString(qint64 bytes) {
  // `llrint` rounds to the nearest whole number, by default with halves to even: 1,572,864 bytes
  // (1.5) give "2MB", and 500,000 bytes give "0MB".
  return QString::number(std::llrint(static_cast<float>(bytes) / 1024 / 1024)) + "MB";
}

}  // namespace Kivos::Content
