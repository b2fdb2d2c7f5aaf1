/*
 * Measures the drawing of a skinned figure into an off-screen texture, and a batch of rays against
 * a mesh collider. Both set up objects in the scene, repeat one operation, and clear the scene at
 * the end so that the next case starts without them.
 */
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include "engine/physics/raycast.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/stage.h"
#include "engine/runtime/scene_manager.h"
#include "support/shapes.h"

namespace Kivos::Engine {
namespace {

constexpr std::uint32_t kRings = 122;  // 60,000 triangles: the most that a dressed avatar has.

/// Draws a skinned figure on a phone's screen and waits for its pixels.
void Frame(benchmark::State& state) {
  const auto mesh = Testing::Ball(1, static_cast<std::uint32_t>(state.range(0)));
  mesh->BindPoses.assign(29, glm::mat4(1));
  // Each vertex follows four bones, so that skinning has its full work. The indices must stay
  // below the 29 bind poses, and the weights of 0.25 add up to 1.
  mesh->BoneIndices.assign(mesh->Vertices.size(), {0, 9, 18, 27});
  mesh->BoneWeights.assign(mesh->Vertices.size(), glm::vec4(0.25F));
  auto& figure = Testing::Show<SkinnedMeshRenderer>(mesh, std::make_shared<Material>(ShaderNames::Skin), {0, 0, -4});
  figure.Transform().SetLocalScale({0.25F, 0.8F, 0.25F});
  for (int shape = 0; shape < state.range(1); ++shape) {
    // All 2000 indices and movements are zero: the shape is processed but the figure stays as it
    // is.
    mesh->BlendShapes.push_back(
        {.Indices = std::vector<std::uint32_t>(2000), .DeltaVertices = std::vector(2000, glm::vec3(0))});
    // The shape has to be in the mesh before its weight is set.
    figure.SetBlendShapeWeight(shape, 100);
  }
  CreateLightRig().Key.CastsShadows = state.range(2) != 0;
  auto& camera = GameObject::Create("Camera").AddComponent<Camera>();
  camera.TargetTexture = std::make_shared<RenderTexture>(QSize(414, 896), static_cast<int>(state.range(3)));

  const auto draw = [&camera] {
    camera.Render();
    // Reading the pixels back makes the processor wait for the graphics work, which would
    // otherwise go on after the clock had stopped.
    benchmark::DoNotOptimize(camera.TargetTexture->ReadPixels());
  };
  draw();  // Compiles the shaders.
  while (state.KeepRunning()) draw();
  SceneManager::Instance().Clear();
}
// The case of 2 rings has hardly any triangles and shows the fixed cost. The others vary samples,
// blend shapes and shadows at the full triangle count.
BENCHMARK(Frame)
    ->ArgNames({"rings", "blend_shapes", "shadows", "samples"})
    ->Args({2, 0, 0, 4})
    ->Args({kRings, 0, 0, 1})
    ->Args({kRings, 0, 0, 4})
    ->Args({kRings, 100, 0, 4})
    ->Args({kRings, 0, 1, 4})
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

/// As many rays as fitting a large garment takes.
void Raycasts(benchmark::State& state) {
  GameObject::Create("Garment").AddComponent<MeshCollider>().SetSharedMesh(Testing::Ball(1, 50));
  // The rays start at 1.02, just outside the collider's radius of 1, and point to the centre.
  const auto inner = Testing::Ball(1.02F, 100);
  std::vector<RaycastCommand> rays;
  for (const glm::vec3 vertex : inner->Vertices) rays.push_back({vertex, -vertex, 0.25F});

  while (state.KeepRunning()) benchmark::DoNotOptimize(RaycastBatch(rays));
  state.SetItemsProcessed(state.iterations() * std::ssize(rays));
  SceneManager::Instance().Clear();
}
// Processor time is taken for the whole process, so work on other threads counts too.
BENCHMARK(Raycasts)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Kivos::Engine

int main(int argc, char** argv) {
  Kivos::Engine::Display::Prepare(Kivos::Engine::Display::Kind::Headless);
  const QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
}
