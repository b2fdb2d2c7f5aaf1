/*
 * Makes the whole starter pack in a work folder beside the target and swaps it in by renaming, so
 * a failure while it is written leaves an earlier pack alone. Bodies and then wearables are built
 * on a thread pool; pictures, records and listings follow on the calling thread before the
 * catalogues are written. All of them feed one PackWriter, which the pool's tasks share. Errors
 * from those tasks are carried back to the caller, and a lock file held until the work folder is
 * removed keeps runs apart.
 */
#include "pack/build_pack.h"

#include <QDir>
#include <QLockFile>
#include <QThreadPool>

#include "pack/listings.h"
#include "pack/motion/clips.h"
#include "pack/output/engine_models.h"
#include "pack/output/pack_writer.h"
#include "pack/records.h"
#include "pack/studio/celebration.h"
#include "pack/studio/thumbnails.h"
#include "platform/json/json.h"
#include "platform/log.h"

namespace Kivos::Pack {
namespace {

/// Runs `work(i)` for each i below `count`, on all cores. The first error ends it and is thrown.
void InParallel(const QString& stage, int count, const Progress& progress, const std::function<void(int)>& work) {
  std::mutex mutex;
  std::exception_ptr failure;
  int done = 0;
  QThreadPool pool;
  for (int i = 0; i < count; ++i) {
    // i is copied, as the loop moves on before the task runs. The rest is captured by reference,
    // which holds because waitForDone comes before these locals go.
    pool.start([&, i] {
      try {
        work(i);
        const std::scoped_lock lock(mutex);
        progress(stage, ++done, count);
      } catch (...) {
        // An exception must not leave a pool task, so the first is kept for the calling thread.
        // The lock taken in the try block is already released here, even if progress itself threw.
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
    // A run opens with count 0 and the line below counts its first flag too, so flags 0, 1, 1, 0,
    // 1 give 1, 2, 4, 1.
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
  // Indexed by the value of info.Fit, so the order must match that enum; at() throws on a value
  // past the end.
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
  // A face shape counts once though it is drawn for each body type, so progress ends at exactly
  // total.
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
  // Two tasks for each wearable: i = 5 is wearable 2 on the second body type.
  InParallel("Wearables", 2 * count, progress,
             [&](int i) { AddWearable(pack, wearables[i / 2], kBodyTypes.at(i % 2)); });
  AddPictures(pack, progress);
  AddRecords(pack);
  AddListings(pack, wearables);
  pack.WriteCatalogs();
}

}  // namespace

void MakePackFolder(const QString& directory, const std::function<void(const QString& folder)>& write) {
  // Cleaning drops a trailing slash, so that out/ gives out.lock and out.partial beside the
  // folder, not names inside it.
  const QString target = QDir::cleanPath(QDir(directory).absolutePath());
  if (!QDir().mkpath(QFileInfo(target).path())) throw Error("Could not make the folder that holds " + directory);
  // Two runs on one folder, such as two builds of one build folder, take turns, as they share the work folder. A lock
  // is stale only once its run is gone: making a pack takes minutes.
  QLockFile lock(target + ".lock");
  lock.setStaleLockTime(0);
  if (!lock.tryLock()) {
    if (lock.error() == QLockFile::LockFailedError)
      LogInfo("Waiting for another run that makes " + directory + " to end; its lock is " + lock.fileName());
    if (!lock.lock()) throw Error("Could not lock " + lock.fileName());
  }

  const QDir existing(target);
  // Looked at only with the lock held, as the run waited for may just have made the folder. Hidden
  // files count as content, so a folder with nothing but those is refused.
  const bool replaceable =
      existing.exists() && (existing.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot) ||
                            existing.exists("catalog-cloudfront.json"));
  if (QFileInfo(target).isSymLink() || (QFileInfo::exists(target) && !replaceable)) {
    throw Error(directory + " is neither an empty folder nor an earlier pack");
  }

  // It holds the new pack as it is written, and then the earlier one, moved aside whole, until it is removed. What a
  // killed run left in it goes first.
  QDir work(target + ".partial");
  if (!work.removeRecursively() || !work.mkpath(".")) throw Error("Could not clear " + work.path());
  // Declared after the lock and so run before it is released: the next run does not meet this one
  // still removing the shared work folder. On success it also deletes the earlier pack.
  const auto cleanUp = qScopeGuard([&] { work.removeRecursively(); });
  // write must make this folder itself, as only its parent is there yet. If it throws, the target
  // has not been touched.
  write(work.filePath("pack"));
  // The folder is the earlier pack, or the new one, or for the moment between the two renames nothing: never a part.
  const bool hadOne = QFileInfo::exists(target);
  if (hadOne && !QDir().rename(target, work.filePath("earlier"))) throw Error("Could not replace " + directory);
  if (!QDir().rename(work.filePath("pack"), target)) {
    if (hadOne) QDir().rename(work.filePath("earlier"), target);
    throw Error("Could not replace " + directory);
  }
}

void BuildPack(const QString& directory, const Progress& progress) {
  MakePackFolder(directory, [&](const QString& folder) { Generate(folder, progress); });
}

}  // namespace Kivos::Pack
