// The editor in the whole app, with 500 wearables in one subcategory.

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>
#include <algorithm>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "engine/render/display.h"
#include "platform/files.h"
#include "support/editor_journey.h"
#include "window_benchmarks.h"

namespace Kivos::Testing {
namespace {

constexpr int kWearables = 500;
// The part of a row that Copies() replaces, and by which it recognises the rows to copy.
const QString kOriginal = "hoodie-0030-pullover_skin0000";

QJsonObject ReadPackFile(const QString& name) {
  return QJsonDocument::fromJson(Platform::ReadFile(KIVOS_PACK_DIR "/" + name)).object();
}

/// Copies of the rows that mention the original hoodie, under another name.
QJsonArray Copies(const QJsonArray& rows, const QString& name) {
  QJsonArray copies;
  for (const auto& value : rows) {
    QJsonObject row = value.toObject();
    for (const char* field : {"PrimaryKey", "AssetName"}) {
      if (row.contains(field)) row[field] = row[field].toString().replace(kOriginal, name);
    }
    if (row.contains("Keys")) {
      // Replaces the name inside each key too, so that whatever surrounds it in a longer key is
      // kept.
      row["Keys"] =
          QJsonArray::fromStringList(row["Keys"].toVariant().toStringList().replaceInStrings(kOriginal, name));
    }
    // A row that the replacements left unchanged does not mention the hoodie, and is dropped.
    if (row != value.toObject()) copies.append(row);
  }
  return copies;
}

template <class Action>
double Milliseconds(Action action) {
  QElapsedTimer timer;
  timer.start();
  action();
  return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

/// The editor of a user who owns 500 more hoodies. Each has a thumbnail of its own to load and decode.
class FullWardrobe : public EditorJourney {
 public:
  FullWardrobe() {
    const Account account = Cloud.AddUser();
    QJsonObject catalog = ReadPackFile("catalog-cloudfront.json");
    const QJsonArray packEntries = catalog["Entries"].toArray();
    const QJsonArray packAssets = ReadPackFile("index.json")["Assets"].toArray();
    // The copies go into separate lists, so each search covers only the pack's own rows and not
    // the copies made so far.
    QJsonArray entries = packEntries;
    QJsonArray assets = packAssets;
    for (int number = 0; number < kWearables; ++number) {
      // Gives hoodie-1000-copy_skin0000 to hoodie-1499-copy_skin0000.
      const QString name = QString("hoodie-%1-copy_skin0000").arg(1000 + number);
      for (const auto& entry : Copies(packEntries, name)) entries.append(entry);
      // The pack's index must hold a row for the original hoodie, since first() needs one.
      QJsonObject asset = Copies(packAssets, name).first().toObject();
      // Copies() leaves the Guid as it was, so each wearable gets a new one here, and the closet
      // lists that same one.
      asset["Guid"] = QUuid::createUuid().toString(QUuid::WithoutBraces);
      assets.append(asset);
      Cloud.AddToCloset(account.UserId, asset["Guid"].toString());
    }
    catalog["Entries"] = entries;
    // Both answers are set before the sign-in below, so that the app starts with the enlarged
    // catalogue and index.
    Cloud.Answer("catalog-cloudfront.json", 200, QJsonDocument(catalog).toJson());
    Cloud.Answer("ContentIndex", 200, QJsonDocument(QJsonObject{{"Assets", assets}}).toJson());
    StartSignedIn(account);
    WaitForGrid();
    Open("Tops", "shirt");
    Grab();
  }

  /// Frames are timed with their events and layout, but without drawing, which is timed apart.
  void Measure(benchmark::State& state) const {
    const auto frame = [] { return Milliseconds([] { StepFrames(); }); };
    const auto drawing = [this] { return Milliseconds([this] { Grab(); }); };
    StepFrames();
    state.counters["usual_drawing_ms"] = drawing();

    // The tap itself is the first candidate for the longest frame. The loop then steps one frame
    // at a time until choices appear, and keeps the slowest step rather than the sum.
    double longest = Milliseconds([this] { Tap("hoodie"); });
    while (Choices().empty()) longest = std::max(longest, frame());
    // SkipWithError marks the run as failed but does not leave the function, so the measurements
    // below still run. The pack's own choices may bring the number above 500.
    if (Choices().size() < kWearables) state.SkipWithError("The wearables did not all arrive");
    state.counters["opening_longest_frame_ms"] = longest;
    state.counters["opening_drawing_ms"] = drawing();

    constexpr int kFrames = 300;
    // Nothing is touched during these 300 frames, so their average is the cost of an open but idle
    // editor.
    state.counters["idle_frame_ms"] = Milliseconds([] { StepFrames(kFrames); }) / kFrames;
    const Engine::ScrollViewRef grid(&Item("assetGrid"));
    double scrolling = 0;
    for (int step = 0; step < kFrames; ++step) {
      // Moves on by 30 at every step, up to 299 * 30 = 8970. Setting the position is not timed,
      // only the frame that follows it.
      grid.SetPosition({0, step * 30.0});
      scrolling += frame();
    }
    state.counters["scrolling_frame_ms"] = scrolling / kFrames;

    // Draws the scrolled grid first, so that the peak includes it. Linux gives ru_maxrss in KiB,
    // hence the division, and it covers the process since its start.
    Grab();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_memory_mb"] = static_cast<double>(usage.ru_maxrss) / 1024;
  }

 private:
  // The class serves as a fixture outside a test runner, so there is no test to run.
  void TestBody() override {}
};

void Open500Wearables(benchmark::State& state) {
  // Built outside the loop, so that signing in and the first drawing are not part of the
  // benchmark's time.
  const FullWardrobe app;
  for ([[maybe_unused]] auto _ : state) app.Measure(state);
}
BENCHMARK(Open500Wearables)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Kivos::Testing

int main(int argc, char** argv) {
  return Kivos::RunBenchmarksInWindow(argc, argv);
}
