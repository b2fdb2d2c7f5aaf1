#include "pack/build_pack.h"

#include <QDir>
#include <QThreadPool>

#include "pack/listings.h"
#include "pack/motion/clips.h"
#include "pack/output/engine_models.h"
#include "pack/output/pack_writer.h"
#include "pack/records.h"
#include "pack/studio/celebration.h"
#include "pack/studio/thumbnails.h"
#include "platform/json/json.h"

namespace Kivos::Pack {
namespace {

/// Runs `work(i)` for each i below `count`, on all cores. The first error ends it and is thrown.
void InParallel(const QString& stage, int count, const Progress& progress, const std::function<void(int)>& work) {
  std::mutex mutex;
  std::exception_ptr failure;
  int done = 0;
  QThreadPool pool;
  for (int i = 0; i < count; ++i) {
    pool.start([&, i] {
      try {
        work(i);
        const std::scoped_lock lock(mutex);
        progress(stage, ++done, count);
      } catch (...) {
        const std::scoped_lock lock(mutex);
        if (!failure) failure = std::current_exception();
        pool.clear();
      }
    });
  }
  pool.waitForDone();
  if (failure) std::rethrow_exception(failure);
}

/// The set flags as first, count, first, count...
std::vector<int> RunsOf(const std::vector<bool>& flags) {
  std::vector<int> runs;
  for (int i = 0; i < std::ssize(flags); ++i) {
    if (!flags[i]) continue;
    if (i == 0 || !flags[i - 1]) runs.insert(runs.end(), {i, 0});
    ++runs.back();
  }
  return runs;
}

void AddBody(PackWriter& pack, BodyType type) {
  const Body& body = BuildBody(type);
  Engine::Model idle = SkeletonModel();
  idle.Controller = std::make_shared<Engine::AnimatorController>(BuildIdleAnimator(type));
  for (const Engine::AnimatorState& state : idle.Controller->States) idle.Clips.push_back(state.Clip);
  pack.AddBody(LabelOf(type), SkinnedModel(body.Parts), ResourcesModel(body, type), idle);
  for (const auto& clip : BuildClips(type)) pack.AddClip(LabelOf(type), {.Nodes = idle.Nodes, .Clips = {clip}});
  for (const Models::SkinColorPreset& preset : SkinColors().SkinColors) pack.AddSkinColor(preset.Name, LabelOf(type));
}

void AddWearable(PackWriter& pack, const WearableInfo& info, BodyType type) try {
  constexpr std::array kShoeFits = {"none", "blend", "simulated"};
  const Wearable wearable = BuildWearable(info.Id, type);
  Models::WearableManifest manifest{.Id = QString::fromStdString(info.Id),
                                    .BodyType = LabelOf(type),
                                    .Subcategory = QString::fromStdString(info.Subcategory),
                                    .Slot = QString::fromStdString(info.Slot),
                                    .Layer = info.Layer,
                                    .Closed = info.Closed,
                                    .ShoeFit = kShoeFits.at(static_cast<int>(info.Fit))};
  for (const auto& [part, covered] : wearable.Hides) manifest.Hides[QString::fromStdString(part)] = RunsOf(covered);
  pack.AddWearable(manifest, SkinnedModel(wearable.Parts));
} catch (const std::exception& error) {
  throw Error(QString::fromStdString(info.Id) + " for the " + LabelOf(type) + " body: " + MessageOf(error));
}

void AddRecords(PackWriter& pack) {
  pack.AddRecord("SlotSettings", Json::ToFieldJson(SlotSettings()));
  pack.AddRecord("EyeColors", EyeColors().ToJson());
  pack.AddRecord("HairColors", HairColors().ToJson());
  pack.AddRecord("FacialHairColors", FacialHairColors().ToJson());
  pack.AddRecord("SkinColors", SkinColors().ToJson());
  pack.AddRecord("AssetIndexFace", Json::ToFieldJson(FaceCatalog()));
}

/// On the main thread, which the renderer belongs to.
void AddPictures(PackWriter& pack, const Progress& progress) {
  Studio studio;
  const auto total = static_cast<int>(ListWearables().size() + ListFaceShapes().size());
  int done = 0;
  for (const WearableInfo& info : ListWearables()) {
    pack.AddThumbnail(QString::fromStdString(info.Id), WearableThumbnail(studio, info));
    progress("Thumbnails", ++done, total);
  }
  for (const FaceShape& shape : ListFaceShapes()) {
    for (const BodyType type : kBodyTypes) {
      pack.AddFaceThumbnail(QString::fromStdString(shape.Part), QString::fromStdString(shape.Name), LabelOf(type),
                            FaceThumbnail(studio, shape, type));
    }
    progress("Thumbnails", ++done, total);
  }
  pack.AddMissingThumbnail(MissingThumbnail(studio));
  pack.AddVideo("celebration.mp4", CelebrationVideo(studio));
  progress("Video", 1, 1);
}

void Generate(const QString& directory, const Progress& progress) {
  PackWriter pack(directory);
  const std::vector<WearableInfo>& wearables = ListWearables();
  const int count = static_cast<int>(wearables.size());
  InParallel("Bodies", 2, progress, [&](int i) { AddBody(pack, kBodyTypes.at(i)); });
  InParallel("Wearables", 2 * count, progress,
             [&](int i) { AddWearable(pack, wearables[i / 2], kBodyTypes.at(i % 2)); });
  AddPictures(pack, progress);
  AddRecords(pack);
  AddListings(pack, wearables);
  pack.WriteCatalogs();
}

}  // namespace

void MakePackFolder(const QString& directory, const std::function<void(const QString& folder)>& write) {
  QDir target(QDir::cleanPath(QDir(directory).absolutePath()));
  const bool replaceable = target.exists() && (target.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot) ||
                                               target.exists("catalog-cloudfront.json"));
  if (QFileInfo(target.path()).isSymLink() || (QFileInfo::exists(target.path()) && !replaceable)) {
    throw Error(directory + " is neither an empty folder nor an earlier pack");
  }

  QDir staging(target.path() + ".partial");
  staging.removeRecursively();
  const auto cleanUp = qScopeGuard([&] { staging.removeRecursively(); });
  write(staging.path());
  if (!target.removeRecursively() || !QDir().rename(staging.path(), target.path()))
    throw Error("Could not replace " + directory);
}

void BuildPack(const QString& directory, const Progress& progress) {
  MakePackFolder(directory, [&](const QString& folder) { Generate(folder, progress); });
}

}  // namespace Kivos::Pack
