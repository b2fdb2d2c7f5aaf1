/*
 * Times a whole deformation of one garment against another and compares it with a brute force
 * search for nearest vertices on meshes of the same size. Tubes serve as body, shirt and jacket.
 * Each round times the two kinds of work one after the other, and the counters report the lowest
 * time of each and their ratio.
 */
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <numbers>

#include <benchmark/benchmark.h>

#include "avatar/wardrobe/deformation/asset_collider.h"
#include "avatar/wardrobe/deformation/cached_deformable_mesh.h"
#include "engine/runtime/shutdown.h"
#include "support/stepping.h"

namespace Kivos::Avatars {
namespace {

constexpr std::uint32_t kSide = 100;

/// An upright tube of 10,000 vertices, whose radius varies by `wave`.
std::shared_ptr<Engine::Mesh> Tube(float radius, float wave = 0) {
  auto mesh = std::make_shared<Engine::Mesh>();
  auto& triangles = mesh->SubMeshes.emplace_back().Triangles;
  for (std::uint32_t row = 0; row < kSide; ++row) {
    for (std::uint32_t column = 0; column < kSide; ++column) {
      // Column 99 ends at 356.4 degrees, so no vertex is doubled where the tube closes.
      const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(column) / kSide;
      const float height = static_cast<float>(row) / kSide;
      const glm::vec3 normal(std::sin(angle), 0, std::cos(angle));
      mesh->Vertices.push_back(normal * (radius + (wave * std::sin(20 * height))) + glm::vec3(0, height, 0));
      mesh->Normals.push_back(normal);
      const std::uint32_t here = (row * kSide) + column;
      // The last column joins the first: column 99 gives (99 + 1) % 100 = 0, in the same row.
      const std::uint32_t next = (row * kSide) + ((column + 1) % kSide);
      // The top row has nothing above it to join, which leaves 99 * 100 * 2 = 19,800 triangles.
      if (row + 1 < kSide)
        triangles.insert(triangles.end(), {here, next, next + kSide, here, next + kSide, here + kSide});
    }
  }
  return mesh;
}

// Compares every garment vertex with every vertex of the other mesh: 10,000 * 10,000 is 100
// million distances. Squared lengths give the same order as lengths and spare the roots.
void SearchByBruteForce(const Engine::Mesh& garment, const Engine::Mesh& lookUp) {
  for (const glm::vec3& vertex : garment.Vertices) {
    std::size_t nearest = 0;
    float least = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < lookUp.Vertices.size(); ++i) {
      const glm::vec3 offset = lookUp.Vertices[i] - vertex;
      if (const float distance = glm::dot(offset, offset); distance < least) {
        least = distance;
        nearest = i;
      }
    }
    // Without a use of the result, the compiler could drop the whole search.
    benchmark::DoNotOptimize(nearest);
  }
}

/// A whole deformation of a new garment under a new one: search, baking, rays and smoothing. Aim: `ratio` <= 0.25.
void UncachedDeformation(benchmark::State& state) {
  const auto body = Tube(0.15F);
  AssetCollider skin(std::make_unique<AssetMesh>("skin collision", body));
  skin.SetActive(true);
  // The radius swings between 0.165 and 0.195, always outside the body at 0.15 but in places
  // beyond the jacket at 0.18, so that there is something to push back.
  const auto inner = std::make_shared<Engine::SlotDataAsset>("inner", *Tube(0.18F, 0.015F));
  const auto outer = std::make_shared<Engine::SlotDataAsset>("outer", *Tube(0.18F));
  const auto recipeOf = [](const auto& slot) {
    // The recipe names its slot and does not hold it, so the slot is registered here as well.
    Engine::PieceIndex::Global().Register(slot);
    return std::make_shared<Engine::Recipe>(Engine::Recipe{.Name = slot->Name, .Slots = {{slot->Name, {}}}});
  };

  // The best round of each, so that other load on the machine does not count.
  double deformation = std::numeric_limits<double>::infinity();
  double bruteForce = deformation;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    // Both garments are built anew in each round, within the timed span, so their construction
    // counts.
    CachedDeformableMesh shirt(recipeOf(inner), body, 5);
    CachedDeformableMesh jacket(recipeOf(outer), body, 5);
    shirt.PerformRaycastDeformation(std::array<DeformableGarment*, 1>{&jacket});
    shirt.ResetDeformedVerticesForSlotDataAssets();
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    // Reports the deformation alone; the brute force search below stays out of the benchmark's own
    // time. UseManualTime needs this call in every iteration.
    state.SetIterationTime(seconds);
    deformation = std::min(deformation, seconds);

    timer.start();
    SearchByBruteForce(inner->MeshData, *body);
    bruteForce = std::min(bruteForce, static_cast<double>(timer.nsecsElapsed()) / 1e9);
    Testing::StepFrames();
  }
  state.counters["deformation_ms"] = deformation * 1000;
  state.counters["brute_force_search_ms"] = bruteForce * 1000;
  // 20 ms of deformation against 100 ms of searching would give 0.2.
  state.counters["ratio"] = deformation / bruteForce;
}
BENCHMARK(UncachedDeformation)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Kivos::Avatars

int main(int argc, char** argv) {
  const QCoreApplication application(argc, argv);
  // Turns off the info messages of the kivos category, which would otherwise cost time within the
  // measurement.
  QLoggingCategory::setFilterRules("kivos.info=false");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  Kivos::Engine::ShutDown();
}
