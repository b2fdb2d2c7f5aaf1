/*
 * Measures the render server: the cost of a frame against a bare drawing of the same triangles,
 * jobs with hardly any pixels, a warm start and idling, and several servers at once. World holds
 * the sandbox and the temporary folders, and its StartServer starts a server as a RenderHost, to
 * which the benchmarks send jobs. Only the comparison with the bare drawing also runs a server
 * inside this process, to get at its camera. Most benchmarks run some jobs before timing, so that
 * first-time costs stay out.
 */
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QOpenGLShaderProgram>
#include <future>
#include <thread>

#include <benchmark/benchmark.h>
#include <glm/gtc/type_ptr.hpp>

#include "app/program.h"
#include "avatar/avatar_definition_manager.h"
#include "engine/render/gl/target.h"
#include "platform/files.h"
#include "server/capture/renderer_scene_manager.h"
#include "server/channels/web_listener_service.h"
#include "support/render_host.h"
#include "support/test_sandbox.h"

namespace Kivos {
namespace {

using Core::RendererMode;
using Testing::RenderHost;

// The number of frames counted for one wave animation. The local loops draw as many, and every
// time per frame is divided by it, so it has to match what the job renders.
constexpr int kWaveFrames = 31;

struct World : Testing::RuntimeTest {
  void TestBody() override {}

  // The name picks the folder: the same name in the same World finds what an earlier server left
  // there, and different names keep servers apart.
  RenderHost StartServer(const QString& name = "server") const {
    return {TempPath(name), cloud.DataDir() + "/settings.json", RendererMode::CPU};
  }

  // Declared before settings, whose initializer calls it; members are initialized in the order of
  // their declaration.
  Testing::TestSandbox cloud{KIVOS_PACK_DIR};
  QString settings = cloud.WriteSettings();
  QString bareFolder = TempPath("bare");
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
  // The program must already exist. Waits for the web listener to be installed, and throws if it
  // does not appear in time.
  if (!Testing::WaitUntil([] { return Context().Find<Server::IWebListenerService>(); })) throw Error("No start");
  Server::RendererSceneManager::Instance()->ConfigureRendererForCapture();
  const auto definition = Models::KivosAvatarDefinition::FromJson(Testing::SampleDefinition("female"));
  Testing::Await(Context().AvatarDefinitionManager().LoadAvatarDefinition(definition, true, false));
  Server::RendererSceneManager::Instance()->SetAlphaCaptureEnabled(false);
  return *Engine::Camera::Main();
}

/// The least that a frame of a picture can cost: its triangles, posed beforehand, drawn in one plain colour into as
/// many samples as ours, resolved, read back and written to a file.
class BareDraw {
 public:
  // Gathers all drawables into one vertex buffer and one index buffer, with the vertices already
  // posed and in place. The picture is not needed afterwards, and Frame() has no skinning to pay
  // for.
  BareDraw(const Engine::Picture& picture, QSize size, int samples)
      : viewProjection_(picture.Projection * picture.View), size_(size), samples_(size, samples) {
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> culled, twoSided;
    for (const Engine::Drawable& drawable : picture.Drawables) {
      // Indices count from the start of their own mesh, so each is moved by the vertices already
      // gathered: after a mesh of 1000 vertices, index 5 becomes 1005.
      const auto first = static_cast<std::uint32_t>(vertices.size());
      std::ranges::copy(drawable.PosedVertices(), std::back_inserter(vertices));
      // A negative determinant means that the transform mirrors the mesh, which turns its
      // triangles inside out.
      const bool mirrored = glm::determinant(drawable.ToWorld.front()) < 0;
      // Only submeshes that have a material slot are drawn, and those whose slot is empty are
      // skipped below.
      for (std::size_t i = 0; i < std::min(drawable.Materials.size(), drawable.Mesh->SubMeshes.size()); ++i) {
        if (!drawable.Materials[i]) continue;
        std::vector<std::uint32_t>& into = drawable.Materials[i]->GetInt("_DoubleSided") != 0 ? twoSided : culled;
        const std::vector<std::uint32_t>& triangles = drawable.Mesh->SubMeshes[i].Triangles;
        for (std::size_t k = 0; k < triangles.size(); ++k) {
          // For a mirrored mesh, reads each triangle backwards so that it faces outwards again: k
          // = 3, 4, 5 reads the indices 5, 4, 3.
          into.push_back(first + triangles[mirrored ? k - k % 3 + (2 - k % 3) : k]);
        }
      }
    }
    // The counts are taken before the lists are joined, because culled then holds both. The
    // two-sided triangles start at position culled_.
    culled_ = static_cast<GLsizei>(culled.size());
    twoSided_ = static_cast<GLsizei>(twoSided.size());
    culled.insert(culled.end(), twoSided.begin(), twoSided.end());

    QOpenGLExtraFunctions& gl = Engine::Gl::Api();
    gl.glBindBuffer(GL_ARRAY_BUFFER, vertices_.Id());
    // A vertex is three floats, 12 bytes; an index below is 4 bytes.
    gl.glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices) * 12, vertices.data(), GL_STATIC_DRAW);
    gl.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.Id());
    gl.glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(culled) * 4, culled.data(), GL_STATIC_DRAW);
    const QByteArray head = "#version 300 es\nprecision highp float;\n";
    // The conditions are checked in order and stop at the first failure, so the log in the error
    // belongs to that step.
    if (!program_.addShaderFromSourceCode(
            QOpenGLShader::Vertex, head + "layout(location = 0) in vec3 aPosition;\nuniform mat4 uViewProjection;\n"
                                          "void main() { gl_Position = uViewProjection * vec4(aPosition, 1.0); }") ||
        !program_.addShaderFromSourceCode(QOpenGLShader::Fragment,
                                          head + "out vec4 oColor;\nvoid main() { oColor = vec4(1.0); }") ||
        !program_.link()) {
      throw Error("The bare shader does not compile: " + program_.log());
    }
  }

  // Draws one frame and writes it to the path. It sets the state it depends on each time, since
  // the app's own colour pass draws in the same process and may leave other settings behind.
  void Frame(const QString& path) {
    QOpenGLExtraFunctions& gl = Engine::Gl::Api();
    samples_.Begin();
    gl.glEnable(GL_DEPTH_TEST);
    gl.glDisable(GL_BLEND);
    gl.glFrontFace(GL_CCW);
    program_.bind();
    gl.glUniformMatrix4fv(program_.uniformLocation("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection_));
    // Arrays left enabled by an earlier draw could still refer to other buffers; this shader reads
    // only attribute 0.
    for (GLuint attribute = 1; attribute < 8; ++attribute) gl.glDisableVertexAttribArray(attribute);
    gl.glBindBuffer(GL_ARRAY_BUFFER, vertices_.Id());
    gl.glEnableVertexAttribArray(0);
    // The null pointer means offset 0 in the buffer bound to GL_ARRAY_BUFFER, so the binding has
    // to come first.
    gl.glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
    gl.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.Id());
    gl.glEnable(GL_CULL_FACE);
    gl.glDrawElements(GL_TRIANGLES, culled_, GL_UNSIGNED_INT, nullptr);
    gl.glDisable(GL_CULL_FACE);
    // The offset is in bytes: after 300 culled indices the two-sided ones start at 1200. Culling
    // is off for them, so both of their faces are drawn.
    gl.glDrawElements(GL_TRIANGLES, twoSided_, GL_UNSIGNED_INT, Engine::Gl::AsPointer(std::size_t{4} * culled_));

    // Merges the samples into a single one per pixel, which glReadPixels needs.
    const Engine::Gl::Target& resolved = samples_.Resolve(QRect(QPoint(0, 0), size_));
    resolved.Bind();
    // Left unfilled because the read below writes every byte. Rows of 4-byte pixels need no
    // padding under OpenGL's default alignment of 4.
    QByteArray pixels(resolved.Size().width() * resolved.Size().height() * 4, Qt::Uninitialized);
    gl.glReadPixels(0, 0, resolved.Size().width(), resolved.Size().height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    Platform::WriteFile(path, pixels);  // Bottom row first, as a raw frame is.
  }

 private:
  glm::mat4 viewProjection_;
  QSize size_;
  Engine::Gl::SampleBuffer samples_;
  Engine::Gl::Object vertices_{Engine::Gl::Object::Kind::Buffer}, indices_{Engine::Gl::Object::Kind::Buffer};
  GLsizei culled_ = 0, twoSided_ = 0;
  QOpenGLShaderProgram program_;
};

/// A frame from request to file, against the floor: the same triangles drawn bare, and our colour pass alone.
void FrameAgainstBareDraw(benchmark::State& state) {
  const World world;
  // Written before the program is built, so that the file is there when it starts. Port 0 by
  // convention lets the system choose a free one.
  Platform::WriteFile(Platform::StreamingAssetsPath() + "/serverSettings.json",
                      R"({"ServerPort":0,"ServerTcpPort":0})");
  const App::Program program(Core::AppMode::Server);
  Engine::Camera& camera = ShowAvatarHere();
  const QString& folder = world.bareFolder;
  QDir().mkpath(folder);
  // The camera's picture is described once, so all bare frames show the same pose.
  BareDraw bare(camera.Describe(camera.TargetTexture->Size()), camera.TargetTexture->Size(),
                camera.TargetTexture->AntiAliasing());
  const auto drawBare = [&] {
    for (int frame = 0; frame < kWaveFrames; ++frame) bare.Frame(folder + "/Raw_bare_" + QString::number(frame));
  };
  const auto drawColour = [&] {
    for (int frame = 0; frame < kWaveFrames; ++frame) {
      camera.Render();
      benchmark::DoNotOptimize(camera.TargetTexture->ReadPixels());
    }
  };
  RenderHost host = world.StartServer();
  // One unmeasured round of each kind of work, so that loading and first use do not count.
  host.Run("avatar-definition", Testing::SampleDefinition("female"), 2);
  host.Run("profile", "wave", 2);
  drawBare();
  drawColour();

  double floor = 0, colour = 0, frames = 0, poses = 0;
  for (auto _ : state) {
    floor += Milliseconds(drawBare) / kWaveFrames;
    colour += Milliseconds(drawColour) / kWaveFrames;
    frames += Milliseconds([&] { host.Run("animation", "wave", 2); }) / kWaveFrames;
    // Not divided by the number of frames, unlike the animation: this is the time of the whole
    // job.
    poses += Milliseconds([&] { host.Run("profile", "wave", 2); });
  }
  // The sums are divided by the number of iterations when reported: three rounds of 2 ms add up to
  // 6 and show as 2.
  state.counters["floor_ms"] = {floor, benchmark::Counter::kAvgIterations};
  state.counters["colour_pass_ms"] = {colour, benchmark::Counter::kAvgIterations};
  state.counters["frame_ms"] = {frames, benchmark::Counter::kAvgIterations};
  state.counters["png_pose_ms"] = {poses, benchmark::Counter::kAvgIterations};
  // Both are sums over the same rounds, so their ratio needs no averaging.
  state.counters["frame_over_floor"] = frames / floor;
}
BENCHMARK(FrameAgainstBareDraw)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

/// What is left without pixels: a tiny frame still pays for skinning and shadows. A refused job draws nothing but takes
/// several frames, so any wait for a 60 Hz tick or a poll would show there.
void TinyFrames(benchmark::State& state) {
  const World world;
  RenderHost host = world.StartServer();
  // Asks for 8 by 8 pixels; the timed jobs that follow give no size of their own.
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
  // This server lives only to the end of the statement. It fills the folder that the timed server
  // below uses again under the same default name, which makes that start a warm one.
  world.StartServer().Run("avatar-definition", Testing::SampleDefinition("female"), 2);
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    RenderHost host = world.StartServer();
    state.counters["start_ms"] = static_cast<double>(timer.elapsed());

    std::this_thread::sleep_for(3s);  // The rest of the pack is still downloading.
    const double before = host.Process().ProcessorSeconds();
    std::this_thread::sleep_for(5s);
    // Processor seconds over 5 seconds of waiting: 0.05 seconds used would give 1 percent.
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
        // Even jobs are female and odd ones male. The warm-up of two ends with male and the timed
        // run begins with female, so the body type changes at every job.
        const QString definition = Testing::SampleDefinition(job % 2 ? "male" : "female");
        host.Run("avatar-profile", Testing::CaptureRequest(definition, "hero", "", {1024, 1024}), 4);
      }
    };
    run(2);
    // 20 jobs in 4000 ms give 20 * 1000 / 4000 = 5 jobs per second.
    return kJobs * 1000 / Milliseconds([&] { run(kJobs); });
  };
  for (auto _ : state) {
    std::vector<std::future<double>> servers;
    // The async policy gives each server a thread of its own. The default policy might put the
    // work off until get(), and the servers would then run one after another.
    for (int i = 0; i < state.range(0); ++i) servers.push_back(std::async(std::launch::async, jobsPerSecond, i));
    // Adds up the rates of all servers; get() waits for each and passes on an error thrown in its
    // thread.
    for (auto& server : servers) state.counters["jobs_per_second"] += server.get();
  }
}
BENCHMARK(ServersSideBySide)->Arg(1)->Arg(2)->Arg(4)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace Kivos

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // The headless display is prepared before the application object is created, as that is when Qt
  // chooses its platform.
  Kivos::Engine::Display::Prepare(Kivos::Engine::Display::Kind::Headless);
  const QGuiApplication application(argc, argv);
  benchmark::RunSpecifiedBenchmarks();
}
