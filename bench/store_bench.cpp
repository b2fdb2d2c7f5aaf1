#include <QElapsedTimer>
#include <algorithm>

#include <benchmark/benchmark.h>

#include "backend/model/asset.h"
#include "platform/files.h"
#include "platform/json/json.h"
#include "support/journey.h"
#include "thread_time.h"
#include "ui/store/store_screen.h"
#include "window_benchmarks.h"

namespace Kivos::UI {
namespace {

constexpr std::size_t kItems = 500;

/// The whole app with a large store, each item of which has a preview of its own to download.
class LargeStore : public Testing::Journey {
 public:
  LargeStore() {
    using Assets = std::vector<Services::Model::Asset>;
    const auto samples = Json::FromPropertyJson<Assets>(Platform::ReadFile(KIVOS_PACK_DIR "/sandbox/store.json"));
    Assets assets;
    for (std::size_t i = 0; i < kItems; ++i) {
      auto& asset = assets.emplace_back(samples[i % samples.size()]);
      asset.AssetId = asset.Name = QString("item-%1").arg(i);
      if (i >= samples.size()) asset.Store.reset();
    }
    Cloud.SetStore(Json::ToPropertyJson(assets));
    StartSignedIn();
    Testing::Advance(1s);
  }

  /// Runs and draws frames until `done`, and reports them under `phase`.
  void Measure(benchmark::State& state, const std::string& phase, const std::function<bool()>& done) const {
    std::vector<double> frames;
    double mostCpu = 0;
    while (true) {
      QElapsedTimer timer;
      timer.start();
      const double cpuBefore = MainThreadMilliseconds();
      if (done()) break;
      Testing::StepFrames();
      Grab();
      frames.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
      mostCpu = std::max(mostCpu, MainThreadMilliseconds() - cpuBefore);
    }
    std::ranges::sort(frames);
    state.counters[phase + "_median_ms"] = frames.at(frames.size() / 2);
    state.counters[phase + "_max_ms"] = frames.back();
    state.counters[phase + "_max_cpu_ms"] = mostCpu;
  }

  using Journey::WaitForScreen;
  static StoreScreen& Screen() { return *Context().ScreenService().GetScreen<StoreScreen>(ScreenNames::StoreScreen); }

 private:
  void TestBody() override {}
};

/// Frame times, drawing included, while the store is built, scrolled from end to end, and closed.
/// The aim is that no frame takes over 100 ms.
void StoreOf500Items(benchmark::State& state) {
  for (auto _ : state) {
    LargeStore app;
    app.Tap("shop");
    app.WaitForScreen(ScreenNames::StoreScreen);
    app.Grab();  // The driver compiles its shaders in a window's first frame, whatever that shows.
    app.Measure(state, "build", [&] { return app.Screen().LoadedItems().size() == kItems; });

    const Engine::ScrollViewRef list = &app.Item("storeList");
    const qreal end = list.Read("contentHeight").toReal() - list->height();
    app.Measure(state, "scroll", [&] {
      list.SetPosition(list.Position() + QPointF(0, 120));
      return list.Position().y() > end;
    });

    // The editor's first frame draws the avatar, so the cards are taken down without leaving the store.
    app.Measure(state, "clear", [frame = 0]() mutable {
      if (frame == 0) Context().EventBus().Fire(EventTypes::StoreItemsReceived, Services::StoreProductList());
      return ++frame > 120;
    });
  }
}
BENCHMARK(StoreOf500Items)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Kivos::UI

int main(int argc, char** argv) {
  return Kivos::RunBenchmarksInWindow(argc, argv);
}
