/*
 * Every Add method writes its files first and then records a catalogue entry naming them, so a
 * failed write leaves no entry behind. Files are written without the lock, and AddEntry holds the
 * mutex just while it appends. WriteCatalogs sorts and writes what has been gathered, so it must
 * come after the last addition, or the catalogues will lack the later ones.
 */
#include "pack/output/pack_writer.h"

#include <algorithm>

#include "engine/bundles/basic_content.h"
#include "engine/gltf/model.h"
#include "models/asset_container.h"
#include "models/body_type_container.h"
#include "pack/output/gltf_writer.h"
#include "pack/output/png.h"
#include "platform/files.h"
#include "platform/json/json.h"

namespace Kivos::Pack {
namespace {

using Engine::BundleFile;
using Engine::ContentType;

template <class Manifest>
QByteArray TextOf(const Manifest& manifest) {
  return Json::ToFieldJson(manifest).toUtf8();
}

}  // namespace

// Takes no lock, as it only reads `directory_`. That lets threads write at once and lets
// WriteCatalogs call it while holding the mutex. Two additions with the same path would overwrite
// one another.
BundleFile PackWriter::AddFile(const QString& path, const QByteArray& bytes) const {
  Platform::WriteFile(directory_ + '/' + path, bytes);
  return BundleFile::Of(path, bytes);
}

void PackWriter::AddEntry(Engine::CatalogEntry entry) {
  const std::scoped_lock lock(mutex_);
  entries_.push_back(std::move(entry));
}

void PackWriter::AddBody(const QString& label, const Engine::Model& model, const Engine::Model& resources,
                         const Engine::Model& idleAnimator) {
  const QString stem = "bodies/" + label;
  std::vector<BundleFile> models;
  // Gives an empty path for a part without nodes, and otherwise writes it and notes it in
  // `models`. The path is copied out at once, so a later growth of the vector does no harm.
  const auto add = [&](const Engine::Model& part, const char* ending) {
    return part.Nodes.empty() ? QString() : models.emplace_back(AddFile(stem + ending, WriteGltf(part))).Path;
  };
  // Braces evaluate from left to right, so `models` fills in the order body, resources, idle. All
  // three must be written before the manifest's text is made, since it holds their paths.
  const Models::BodyTypeManifest manifest{label, add(model, ".glb"), add(resources, "-resources.glb"),
                                          add(idleAnimator, "-idle.glb")};
  AddEntry(
      {label, {}, ContentType<Models::BodyTypeContainer>::kName, AddFile(stem + ".json", TextOf(manifest)), models});
}

void PackWriter::AddWearable(Models::WearableManifest manifest, const Engine::Model& model) {
  const QString stem = "wearables/" + manifest.BodyType + '/' + manifest.Id;
  const BundleFile mesh = AddFile(stem + ".glb", WriteGltf(model));
  // Must be set before TextOf below turns the manifest into text.
  manifest.Model = mesh.Path;
  AddEntry({manifest.Id,
            {manifest.BodyType},
            ContentType<Models::AssetContainer>::kName,
            AddFile(stem + ".json", TextOf(manifest)),
            {mesh}});
}

void PackWriter::AddSkinColor(const QString& presetName, const QString& label) {
  const Models::WearableManifest manifest{
      .Id = presetName, .BodyType = label, .Subcategory = "skinColor", .Slot = "skinColor"};
  // The label is part of the path, so one preset name can serve several labels without a clash of
  // files.
  const BundleFile file = AddFile("skin/" + label + '/' + presetName + ".json", TextOf(manifest));
  AddEntry({presetName, {"skincolor", label}, ContentType<Models::AssetContainer>::kName, file, {}});
}

void PackWriter::AddClip(const QString& label, const Engine::Model& model) {
  const QString id = model.Clips.at(0)->Name;
  const BundleFile file = AddFile("clips/" + label + '/' + id + ".glb", WriteGltf(model));
  AddEntry({id, {"animation", label}, ContentType<Engine::AnimationClip>::kName, file, {}});
}

void PackWriter::AddSprite(const QString& primaryKey, const QStringList& keys, const QString& name,
                           const QImage& picture) {
  AddEntry(
      {primaryKey, keys, ContentType<Engine::Sprite>::kName, AddFile(ThumbnailPath(name), EncodePng(picture)), {}});
}

void PackWriter::AddThumbnail(const QString& wearableId, const QImage& picture) {
  // The suffix keeps this key apart from the wearable's own entry, whose key is the bare id.
  AddSprite(wearableId + "-thumbnail", {wearableId, "thumbnail", "female", "male"}, wearableId, picture);
}

void PackWriter::AddFaceThumbnail(const QString& part, const QString& name, const QString& label,
                                  const QImage& picture) {
  // A part "nose", name "small" and label "female" give "nose-small-f". Labels must differ in
  // their first letter to stay apart.
  const QString key = part + '-' + name + '-' + label.left(1);
  AddSprite(key, {"thumbnail"}, key, picture);
}

void PackWriter::AddMissingThumbnail(const QImage& picture) {
  AddSprite("missing", {"thumbnail"}, "missing", picture);
}

void PackWriter::AddVideo(const QString& fileName, const QByteArray& bytes) {
  // Cuts at the first dot, so "gift.final.mp4" has the key "gift" but keeps its full file name.
  AddEntry({fileName.section('.', 0, 0),
            {},
            ContentType<Engine::VideoClip>::kName,
            AddFile("video/" + fileName, bytes),
            {}});
}

void PackWriter::AddRecord(const QString& key, const QString& json) {
  AddEntry({key, {}, ContentType<Engine::TextAsset>::kName, AddFile("records/" + key + ".json", json.toUtf8()), {}});
}

QString PackWriter::WriteCatalogs() {
  const std::scoped_lock lock(mutex_);
  // Threads add in no fixed order; sorting by path, which is unique to an entry, removes that from
  // the result.
  std::ranges::sort(entries_, {}, [](const Engine::CatalogEntry& entry) { return entry.File.Path; });
  const QByteArray catalog = Engine::WriteCatalog(entries_);
  AddFile("catalog-cloudfront.json", catalog);
  return directory_ + '/' + AddFile("catalog.json", catalog).Path;
}

}  // namespace Kivos::Pack
