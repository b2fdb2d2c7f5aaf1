#pragma once

#include <QObject>
#include <functional>
#include <set>

#include "engine/bundles/basic_content.h"
#include "engine/bundles/resource_location.h"
#include "engine/canvas/template.h"
#include "engine/gltf/model.h"
#include "models/asset_container.h"
#include "models/asset_index.h"
#include "models/body_type_container.h"
#include "models/color_presets.h"
#include "models/slot_settings.h"
#include "platform/task.h"

namespace Kivos::Content {

using Engine::ResourceLocation;
using Engine::ResourceLocations;

/// The one place where Kivos talks to the bundle system. A failure faults its task; nothing is retried.
///
/// Sprites, body types, clips and templates stay loaded for the life of the service; a wearable's container
/// stays until `UnloadAssetContainer`.
class AssetService : public QObject {
 public:
  /// Told when a preload has ended: with no failure when it succeeded.
  using PreloadCallback = std::function<void(const ResourceLocation& first, std::exception_ptr failure)>;

  /// Whether any remote catalogue has been loaded in this process.
  bool RemoteCatalogLoaded() const;
  /// Loads the catalogue that the context's catalogue service points to, unless this process has done so.
  Task<> LoadRemoteCatalog();
  Task<Models::AssetIndex> LoadAssetIndex();

  /// The locations of type `T` that carry all of `keys`. The catalogues are indexed in memory, so this never waits.
  template <class T>
  ResourceLocations GetResourceLocations(const QStringList& keys) const {
    return GetResourceLocations(keys, Engine::ContentType<T>::kName);
  }
  /// An empty `type` admits every type.
  ResourceLocations GetResourceLocations(const QStringList& keys, const QString& type) const;
  static bool IsValidResourceLocation(const ResourceLocations& locations) {
    return !locations.empty() && locations.front();
  }

  Task<Models::SlotSettings> LoadSlotSettings();
  Task<Models::EyeColorIndex> LoadEyeColorIndex();
  Task<Models::FacialHairColorIndex> LoadFacialHairColorIndex();
  Task<Models::HairColorIndex> LoadHairColorIndex();
  Task<Models::SkinColorIndex> LoadSkinColorIndex();
  Task<Models::FaceElementCatalog> LoadFaceAssetIndex();

  /// The bytes that are still to be downloaded.
  qint64 GetDownloadSizeFromLocation(const ResourceLocation& location) const;
  qint64 GetDownloadSizeFromLocations(const ResourceLocations& locations) const;
  /// Starts downloading into the cache and returns. A failure is logged; an invalid list is logged and never reported.
  void PreloadFromResourceLocations(const ResourceLocations& locations, PreloadCallback onComplete);

  /// The sprite at the first location; for no location, the placeholder.
  Task<Engine::SpritePtr> GetThumbnailForAsset(ResourceLocations locations);
  /// Null when the catalogue has none.
  Task<Engine::SpritePtr> GetFallbackForMissingThumbnail();
  Task<Models::BodyTypeContainerPtr> LoadBodyTypeContainer(ResourceLocation location);
  Task<Models::AssetContainerPtr> LoadAssetContainer(ResourceLocation location);
  /// Releases one load of the container; does nothing for one that was not loaded here.
  void UnloadAssetContainer(const Models::AssetContainerPtr& container);
  Task<std::shared_ptr<const Engine::AnimationClip>> LoadAnimationClip(ResourceLocation location);
  Task<Engine::Template> LoadScreen(ResourceLocation location);
  /// Downloads the video of that key and gives the address of the local file.
  Task<QUrl> LoadVideo(QString key);

 private:
  template <class T>
  Task<std::shared_ptr<T>> LoadAndKeep(ResourceLocation location);
  template <class Record>
  Task<Record> LoadRecord(QString key);
  template <class T>
  ResourceLocation RequireLocation(const QString& key) const;
  Task<> Preload(ResourceLocations locations, PreloadCallback onComplete);

  std::multiset<Models::AssetContainerPtr> containerLoads_;
  std::set<std::shared_ptr<void>> kept_;
};

}  // namespace Kivos::Content
