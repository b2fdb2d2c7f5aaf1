/*
 * Measures whether mapping owned wearables to catalogue locations grows in step with their number,
 * and what a first and a second preload cost in processor time and content requests. Every
 * measurement builds a Phone, which installs the content services over an empty folder, and
 * reaches those services through Context() while the Phone lives. An asset index has to be in
 * place before the user can be made to own everything in it.
 */
#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include "content/asset_manager.h"
#include "content/catalog_sync_service.h"
#include "engine/bundles/bundle_system.h"
#include "engine/runtime/shutdown.h"
#include "platform/files.h"
#include "support/test_sandbox.h"
#include "support/test_user.h"

namespace Kivos::Content {
namespace {

using Testing::Await;

/// The phone app's content services, with an empty cache.
struct Phone {
  Phone() {
    Platform::SetPersistentDataPath(Folder.path());
    auto user = std::make_unique<Testing::TestUser>();
    // The plain pointer is taken before the move, because the asset manager owns the user from
    // then on. It is valid only as long as that owner keeps the user.
    User = user.get();
    App.Install<ICatalogSyncService, CatalogSyncService>();
    App.Install<AssetManager>(App.Install<AssetService>(), std::move(user));
  }
  // A destructor's body runs before the members are destroyed, so the engine shuts down while App
  // and Folder still exist.
  ~Phone() { Engine::ShutDown(); }

  // Const does not reach through the User pointer, so the closet can grow here. A second call
  // would add every Guid again.
  void OwnEverything() const {
    for (const Models::IndexAsset& entry : App.AssetManager().AssetIndex()->Assets) User->Closet.push_back(entry.Guid);
  }

  // Declared before App and therefore destroyed after it: the folder outlasts the services.
  QTemporaryDir Folder;
  Core::KivosAppContext App;
  Testing::TestUser* User = nullptr;
};

/// Milliseconds of processor time, which a busy machine does not stretch.
double TimeOf(const std::function<void()>& work) {
  const std::clock_t start = std::clock();
  work();
  return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

/// The best of many mapping runs, for a user who owns a whole catalogue of that many wearables.
double MappingTime(int wearables, bool cold) {
  const Phone phone;
  const Engine::BundleFile file = Engine::BundleFile::Of("file", {});
  std::vector<Engine::CatalogEntry> entries;
  Models::AssetIndex index;
  for (int i = 0; i < wearables; ++i) {
    // Pads the number to five digits: 42 gives hat-00042-cap_skin0000.
    const QString id = QString("hat-%1-cap_skin0000").arg(i, 5, 10, QChar('0'));
    // Runs through the values 1 to 22 and starts again: 21 gives 22, and 22 gives 1.
    index.Assets.push_back({QString::number(i), id, ToString(static_cast<Models::WardrobeSubcategory>(1 + i % 22))});
    entries.push_back({id, {"female"}, "Wearable", file, {}});
    entries.push_back({id, {"male"}, "Wearable", file, {}});
    entries.push_back({id + "-thumbnail", {id, "thumbnail", "female", "male"}, "Sprite", file, {}});
  }
  Platform::WriteFile(phone.Folder.filePath("catalog.json"), Engine::WriteCatalog(entries));
  Await(Engine::BundleSystem::Instance().LoadCatalog(phone.Folder.path()));
  Context().AssetManager().SetAssetIndex(index);
  // Reads the index that was set just above, so it cannot come earlier.
  phone.OwnEverything();

  std::vector<char> otherWork(cold ? 64 << 20 : 0);
  double best = std::numeric_limits<double>::max();
  for (int run = 0; run < 40; ++run) {
    // Writing 64 MiB pushes the catalogue out of the processor's caches. It happens outside
    // TimeOf, so it is not counted; in a warm run the vector is empty.
    for (char& byte : otherWork) ++byte;
    benchmark::DoNotOptimize(otherWork.data());
    best = std::min(best, TimeOf([] { Context().AssetManager().LoadResourceLocationsFromIndex("female", true); }));
  }
  return best;
}

// The app maps once, with the processor's caches full of other things: that is "cold". Run back to back, the small
// catalogue stays in those caches and the large one cannot.
void MappingRunGrowsLinearly(benchmark::State& state) {
  for (auto _ : state) {
    const double small = MappingTime(1'000, state.range(0) != 0);
    const double large = MappingTime(10'000, state.range(0) != 0);
    // The large catalogue has ten times the wearables, so linear growth gives a ratio near 10.
    state.counters = {{"ms_1000", small}, {"ms_10000", large}, {"ratio", large / small}};
  }
}
BENCHMARK(MappingRunGrowsLinearly)->ArgName("cold")->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);

void SecondPreloadDownloadsNothing(benchmark::State& state) {
  for (auto _ : state) {
    const Phone phone;
    const Testing::TestSandbox cloud(KIVOS_PACK_DIR);
    Await(Context().AssetManager().InitializeContentConfiguration());
    phone.OwnEverything();
    // Both passes use the same phone, so the second finds what the first has stored.
    for (const std::string preload : {"first", "second"}) {
      const std::size_t before = cloud.Requests("ContentFile").size();
      state.counters[preload + "_cpu_ms"] = TimeOf([] { Await(Context().AssetManager().PreloadCurrentBodyType()); });
      state.counters[preload + "_downloads"] = static_cast<double>(cloud.Requests("ContentFile").size() - before);
    }
  }
}
BENCHMARK(SecondPreloadDownloadsNothing)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Kivos::Content

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const QCoreApplication application(argc, argv);
  benchmark::RunSpecifiedBenchmarks();
}
