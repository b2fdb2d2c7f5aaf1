#pragma once

#include <QObject>
#include <QSet>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/bundles/bundle_cache.h"
#include "engine/bundles/content_type.h"
#include "engine/bundles/resource_location.h"
#include "platform/shared_tasks.h"

namespace Kivos::Engine {

/// Finds, downloads, caches and loads the content that catalogues list (docs/content.md).
///
/// The `shared_ptr` that a load gives is a counted handle: while one is held, every load of that
/// location gives the same object, and the content is unloaded with the last. Main thread only;
/// parsing, hashing and decoding run on the pool.
class BundleSystem : public QObject {
 public:
  static constexpr const char* kScreenKey = "screen";
  /// The type of the program's screen templates. Downloaded content is data, never QML, so no catalogue can add one.
  static constexpr const char* kTemplateType = "Template";

  /// One entry of the built-in catalogue: what a load of it gives, ready made.
  struct BuiltIn {
    QString PrimaryKey;
    QStringList Keys;
    std::shared_ptr<void> Content;
  };
  /// Lists what `list` gives, as content of `type`, in the built-in catalogue of every bundle system made from now on.
  /// Each kind of content that ships inside the program adds its own, so that this system need not know it.
  static void AddBuiltIns(QString type, std::function<std::vector<BuiltIn>()> list);

  /// Starts with the built-in catalogue alone, such as the program's screen templates under `kScreenKey`.
  explicit BundleSystem(QString cacheDirectory);

  /// The one of this process, which caches in the persistent-data folder. It outlives scene reloads, and is reset
  /// when the runtime is (`Resetting`).
  static BundleSystem& Instance();
  /// Ends that one's work and forgets its catalogues, as a restart would. The cache stays.
  static void ResetInstance();

  /// Adds the catalogue at an HTTPS, loopback or file URL, or at a local path; a local folder stands for
  /// its "catalog.json". Its locations come after those already known. A catalogue is added only once.
  Task<> LoadCatalog(QString url);
  bool HasCatalog(const QString& url) const { return catalogs_.contains(url); }
  bool HasRemoteCatalog() const { return !catalogs_.isEmpty(); }

  /// See `LocationIndex::Find`.
  ResourceLocations Locate(const QStringList& keys, const QString& type = {}) const;

  /// Downloads what is missing and decodes it. Fails with an `Error` that names the item; nothing of a
  /// failure is remembered, so a later load tries again.
  template <typename T>
  Task<std::shared_ptr<T>> Load(ResourceLocation location) {
    const Decoder decode = [](const BundleContents& contents) -> std::shared_ptr<void> {
      return ContentType<T>::Decode(contents);
    };
    co_return std::static_pointer_cast<T>(co_await LoadAs(location, ContentType<T>::kName, decode));
  }

  /// Brings the files of `locations` into the cache and holds nothing in memory.
  Task<> DownloadDependencies(ResourceLocations locations);

  /// The bytes that `DownloadDependencies` would have to fetch.
  qint64 DownloadSize(const ResourceLocations& locations) const;

  /// Empties the download cache; loaded content stays loaded. False when some files remain.
  bool ClearCache() { return cache_.Clear(); }

 private:
  using Decoder = std::shared_ptr<void> (*)(const BundleContents&);

  Task<std::shared_ptr<void>> LoadAs(ResourceLocation location, QString type, Decoder decode);
  Task<std::shared_ptr<void>> FetchAndDecode(ResourceLocation location, Decoder decode);
  Task<> Download(QUrl catalogUrl, BundleFile file);

  BundleCache cache_;
  LocationIndex index_;
  QSet<QString> catalogs_;
  std::map<ResourceLocation, std::weak_ptr<void>> loaded_;
  SharedTasks<ResourceLocation, std::shared_ptr<void>> loading_;
  SharedTasks<QString> downloading_;  ///< By hash.
};

}  // namespace Kivos::Engine
