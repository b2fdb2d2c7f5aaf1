#pragma once

#include <QImage>
#include <mutex>

#include "engine/bundles/catalog.h"
#include "engine/gltf/model.h"
#include "models/container_manifest.h"

namespace Kivos::Pack {

/// Lays content out in a folder, under the paths and keys of docs/content.md. Any thread may add to it, in any
/// order: the catalogue comes out the same. Every method throws `Error` when a file cannot be written.
class PackWriter {
 public:
  explicit PackWriter(QString directory) : directory_(std::move(directory)) {}

  /// `resources` and `idleAnimator` are left out when they have no nodes.
  void AddBody(const QString& label, const Engine::Model& model, const Engine::Model& resources,
               const Engine::Model& idleAnimator);
  /// Fills in the manifest's `Model`.
  void AddWearable(Models::WearableManifest manifest, const Engine::Model& model);
  void AddSkinColor(const QString& presetName, const QString& label);
  /// `model` holds the one clip, whose name is its id.
  void AddClip(const QString& label, const Engine::Model& model);

  /// One picture serves both body types.
  void AddThumbnail(const QString& wearableId, const QImage& picture);
  void AddFaceThumbnail(const QString& part, const QString& name, const QString& label, const QImage& picture);
  void AddMissingThumbnail(const QImage& picture);
  /// `fileName` less its suffix is the key.
  void AddVideo(const QString& fileName, const QByteArray& bytes);
  void AddRecord(const QString& key, const QString& json);

  /// Writes a file that the catalogue need not list.
  Engine::BundleFile AddFile(const QString& path, const QByteArray& bytes) const;

  /// Writes both catalogue files, and gives the path of "catalog.json".
  QString WriteCatalogs();

  static QString ThumbnailPath(const QString& name) { return "thumbnails/" + name + ".png"; }

 private:
  void AddEntry(Engine::CatalogEntry entry);
  void AddSprite(const QString& primaryKey, const QStringList& keys, const QString& name, const QImage& picture);

  QString directory_;
  std::mutex mutex_;
  std::vector<Engine::CatalogEntry> entries_;
};

}  // namespace Kivos::Pack
