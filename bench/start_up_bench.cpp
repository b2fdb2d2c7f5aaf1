// From the start of the process to the first frame of the welcome screen, against a bare Qt Quick window.
// The ratio should be 3 at most.

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "app/program.h"
#include "core/app_context.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "support/child_process.h"
#include "support/virtual_display.h"
#include "ui/framework/screen_service.h"

namespace Kivos {
namespace {

/// What the child process runs: the phone app, until the welcome screen has been drawn.
int ShowWelcome(int argc, char** argv) {
  Platform::SetPersistentDataPath(argv[2]);
  Platform::Settings::Set("TokenStore", "file");
  Engine::Display::Prepare(Engine::Display::Kind::Window);
  const QGuiApplication application(argc, argv);
  const App::Program program(Core::AppMode::Game);
  QObject::connect(Engine::Display::Instance()->Window(), &QQuickWindow::frameSwapped, [] {
    const auto* screens = Context().Find<UI::ScreenService>();
    if (!screens || screens->CurrentScreenName() != ScreenNames::WelcomeScreen) return;
    std::fputs("SHOWN\n", stderr);
    std::_Exit(0);
  });
  Engine::FrameLoop::Instance().Run(Engine::FrameLoop::Pacing::Steady);
  return QGuiApplication::exec();
}

double MillisecondsUntilShown(const QString& program, const QStringList& arguments, const QString& cacheFolder) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("XDG_CACHE_HOME", cacheFolder);
  QElapsedTimer timer;
  timer.start();
  Testing::ChildProcess child(program, arguments, environment);
  if (child.WaitForOutput("SHOWN").isEmpty()) throw Error(program + " showed nothing:\n" + child.Output());
  return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

/// Qt and the graphics driver keep what they have compiled, so the very first start is a case of its own.
void StartToWelcome(benchmark::State& state, bool firstStart) {
  const QTemporaryDir folder;
  std::vector<double> bare;
  std::vector<double> welcome;
  const auto measure = [&] {
    const QString cache = folder.filePath(firstStart ? QString::number(bare.size()) : "cache");
    bare.push_back(MillisecondsUntilShown("bare_window", {}, cache + "-bare"));
    welcome.push_back(MillisecondsUntilShown("start_up_bench", {"--welcome", folder.filePath("data")}, cache));
  };
  if (!firstStart) measure();
  for (auto _ : state) measure();

  // The quickest of each, which a busy machine disturbs least.
  state.counters["bare_ms"] = std::ranges::min(bare);
  state.counters["welcome_ms"] = std::ranges::min(welcome);
  state.counters["ratio"] = std::ranges::min(welcome) / std::ranges::min(bare);
}
BENCHMARK_CAPTURE(StartToWelcome, FirstStart, true)->Iterations(7)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartToWelcome, LaterStart, false)->Iterations(7)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Kivos

int main(int argc, char** argv) {
  if (argc == 3 && qstrcmp(argv[1], "--welcome") == 0) return Kivos::ShowWelcome(argc, argv);
  const Kivos::Testing::VirtualDisplay display;
  const QCoreApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
}
