#include <QElapsedTimer>
#include <QGuiApplication>
#include <future>
#include <thread>

#include <benchmark/benchmark.h>

#include "app/program.h"
#include "avatar/avatar_definition_manager.h"
#include "platform/files.h"
#include "server/capture/renderer_scene_manager.h"
#include "server/channels/web_listener_service.h"
#include "support/render_host.h"
#include "support/test_sandbox.h"

namespace Kivos {
namespace {

using Core::RendererMode;
using Testing::RenderHost;

constexpr int kWaveFrames = 31;

struct World : Testing::RuntimeTest {
  void TestBody() override {}

  RenderHost StartServer(const QString& name = "server") const {
    return {TempPath(name), cloud.DataDir() + "/settings.json", RendererMode::CPU};
  }

  Testing::TestSandbox cloud{KIVOS_PACK_DIR};
  QString settings = cloud.WriteSettings();
};

template <class Work>
double Milliseconds(Work work) {
  QElapsedTimer timer;
  timer.start();
  work();
  return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

/// Loads the avatar into a server inside this process, and returns that server's camera.
Engine::Camera& ShowAvatarHere() {
  if (!Testing::WaitUntil([] { return Context().Find<Server::IWebListenerService>(); })) throw Error("No start");
  Server::RendererSceneManager::Instance()->ConfigureRendererForCapture();
  const auto definition = Models::KivosAvatarDefinition::FromJson(Testing::SampleDefinition("female"));
  Testing::Await(Context().AvatarDefinitionManager().LoadAvatarDefinition(definition, true, false));
  Server::RendererSceneManager::Instance()->SetAlphaCaptureEnabled(false);
  return *Engine::Camera::Main();
}

/// A frame from request to file, against one multisampled draw and read-back of the same avatar.
void FrameAgainstBareDraw(benchmark::State& state) {
  const World world;
  Platform::WriteFile(Platform::StreamingAssetsPath() + "/serverSettings.json",
                      R"({"ServerPort":0,"ServerTcpPort":0})");
  const App::Program program(Core::AppMode::Server);
  Engine::Camera& camera = ShowAvatarHere();
  const auto drawBare = [&] {
    for (int frame = 0; frame < kWaveFrames; ++frame) {
      camera.Render();
      benchmark::DoNotOptimize(camera.TargetTexture->ReadPixels());
    }
  };
  RenderHost host = world.StartServer();
  host.Run("avatar-definition", Testing::SampleDefinition("female"), 2);
  host.Run("profile", "wave", 2);
  drawBare();

  double bare = 0, frames = 0, poses = 0;
  for (auto _ : state) {
    bare += Milliseconds(drawBare) / kWaveFrames;
    frames += Milliseconds([&] { host.Run("animation", "wave", 2); }) / kWaveFrames;
    poses += Milliseconds([&] { host.Run("profile", "wave", 2); });
  }
  state.counters["bare_ms"] = {bare, benchmark::Counter::kAvgIterations};
  state.counters["frame_ms"] = {frames, benchmark::Counter::kAvgIterations};
  state.counters["png_pose_ms"] = {poses, benchmark::Counter::kAvgIterations};
  state.counters["frame_over_bare"] = frames / bare;
}
BENCHMARK(FrameAgainstBareDraw)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

/// What is left without pixels: a tiny frame still pays for skinning and shadows. A refused job draws nothing but takes
/// several frames, so any wait for a 60 Hz tick or a poll would show there.
void TinyFrames(benchmark::State& state) {
  const World world;
  RenderHost host = world.StartServer();
  host.Run("avatar-profile", Testing::CaptureRequest(Testing::SampleDefinition("female"), "wave", "", {8, 8}), 4);
  double frames = 0, refusals = 0;
  for (auto _ : state) {
    frames += Milliseconds([&] { host.Run("animation", "wave", 2); }) / kWaveFrames;
    refusals += Milliseconds([&] { host.Run("profile", "nothing", 2); });
  }
  state.counters["frame_ms"] = {frames, benchmark::Counter::kAvgIterations};
  state.counters["empty_job_ms"] = {refusals, benchmark::Counter::kAvgIterations};
}
BENCHMARK(TinyFrames)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

void WarmStartAndIdle(benchmark::State& state) {
  const World world;
  world.StartServer().Run("avatar-definition", Testing::SampleDefinition("female"), 2);
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    RenderHost host = world.StartServer();
    state.counters["start_ms"] = static_cast<double>(timer.elapsed());

    std::this_thread::sleep_for(3s);  // The rest of the pack is still downloading.
    const double before = host.Process().ProcessorSeconds();
    std::this_thread::sleep_for(5s);
    state.counters["idle_percent_of_a_core"] = (host.Process().ProcessorSeconds() - before) / 5 * 100;
  }
}
BENCHMARK(WarmStartAndIdle)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

/// Each job loads an avatar of the other body type and writes its pose at 1024 by 1024.
void ServersSideBySide(benchmark::State& state) {
  constexpr int kJobs = 20;
  const World world;
  const auto jobsPerSecond = [&world](int index) {
    RenderHost host = world.StartServer(QString::number(index));
    const auto run = [&host](int count) {
      for (int job = 0; job < count; ++job) {
        const QString definition = Testing::SampleDefinition(job % 2 ? "male" : "female");
        host.Run("avatar-profile", Testing::CaptureRequest(definition, "hero", "", {1024, 1024}), 4);
      }
    };
    run(2);
    return kJobs * 1000 / Milliseconds([&] { run(kJobs); });
  };
  for (auto _ : state) {
    std::vector<std::future<double>> servers;
    for (int i = 0; i < state.range(0); ++i) servers.push_back(std::async(std::launch::async, jobsPerSecond, i));
    for (auto& server : servers) state.counters["jobs_per_second"] += server.get();
  }
}
BENCHMARK(ServersSideBySide)->Arg(1)->Arg(2)->Arg(4)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace Kivos

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Kivos::Engine::Display::Prepare(Kivos::Engine::Display::Kind::Headless);
  const QGuiApplication application(argc, argv);
  benchmark::RunSpecifiedBenchmarks();
}
