#include <QCoreApplication>
#include <QTemporaryDir>
#include <random>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include "engine/runtime/shutdown.h"
#include "support/dressing_room.h"
#include "support/log_capture.h"
#include "thread_time.h"

namespace Kivos::Avatars {
namespace {

using Room = Testing::DressingRoom;

double HeapMegabytes() {
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

/// Gives the main thread's time for one try-on, from the tap to the end of the build. No frame runs while the bundle
/// is decoded on the pool, so idle frames are not counted.
double TryOn(const QString& assetId) {
  const double start = MainThreadMilliseconds();
  const Task<> change = Room::Manager().AddClothingAsset(assetId);
  while (!change.IsDone()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  Testing::StepFrames(2);
  return MainThreadMilliseconds() - start;
}

void Report(benchmark::State& state, const std::string& name, std::vector<double> times) {
  std::ranges::sort(times);
  state.counters[name + "_median_ms"] = times.at(times.size() / 2);
  state.counters[name + "_p99_ms"] = times.at(times.size() * 99 / 100);
  state.counters[name + "_max_ms"] = times.back();
}

/// Random try-ons on a dressed avatar. Aims: 50 ms with a new deformation, 16 ms without, and `heap_ratio` <= 1.05.
void TryOns(benchmark::State& state) {
  const QStringList ids = Room::Ids();
  const QStringList outfit{Room::Ids("shirt").front(), Room::OpenJacket(), Room::Ids("pants").front(),
                           Room::Ids("shoes").front()};
  // The heap is measured in one and the same outfit.
  const auto heapInOutfit = [&] {
    Room::Load("female", outfit);
    Room::Wear(outfit.back());  // The undo record holds on to the wearable last added.
    Testing::StepFrames(2);
    return HeapMegabytes();
  };
  heapInOutfit();

  Testing::LogCapture log;
  std::mt19937 random(1);  // NOLINT(cert-msc51-cpp)
  std::vector<double> deforming;
  std::vector<double> plain;
  double heapAfter100 = 0;
  for (auto _ : state) {
    const double milliseconds = TryOn(ids[static_cast<qsizetype>(random() % ids.size())]);
    state.SetIterationTime(milliseconds / 1000);
    (log.Contains("Performing Deformation") ? deforming : plain).push_back(milliseconds);
    log.Clear();
    if (deforming.size() + plain.size() == 100) heapAfter100 = heapInOutfit();
  }
  Report(state, "deforming", deforming);
  Report(state, "plain", plain);
  state.counters["heap_after_100_MB"] = heapAfter100;
  state.counters["heap_ratio"] = heapInOutfit() / heapAfter100;
}
BENCHMARK(TryOns)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Kivos::Avatars

int main(int argc, char** argv) {
  using namespace Kivos;
  // The allocator counts the freed blocks in its per-thread caches as in use, which would pass for a slow leak.
  if (!qEnvironmentVariableIsSet("GLIBC_TUNABLES")) {
    qputenv("GLIBC_TUNABLES", "glibc.malloc.tcache_count=0");
    execv("/proc/self/exe", argv);
  }
  const QCoreApplication application(argc, argv);
  const QTemporaryDir data;
  Platform::SetPersistentDataPath(data.path());
  benchmark::Initialize(&argc, argv);

  Core::KivosAppContext context;
  context.Install<Core::EventBus>();
  const Testing::DressingRoom room;
  benchmark::RunSpecifiedBenchmarks();
  Engine::ShutDown();
}
