#include "engine/physics/raycast.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#include "engine/physics/triangle_tree.h"
#include "engine/runtime/game_object.h"

namespace Kivos::Engine {
namespace {

/// Fewer rays than this are cast sooner than a thread starts.
constexpr std::size_t kRaysPerThread = 1024;

/// What the threads need of a collider, so that they never touch the scene.
struct Obstacle {
  MeshCollider* Collider;
  const TriangleTree* Tree;
  glm::mat4 WorldToLocal;
  unsigned LayerBit;
};

RaycastHit Cast(const RaycastCommand& ray, std::span<const Obstacle> obstacles) {
  const glm::vec3 direction = glm::normalize(ray.Direction);
  RaycastHit nearest;
  float reach = ray.Distance;
  for (const Obstacle& obstacle : obstacles) {
    if ((static_cast<unsigned>(ray.LayerMask) & obstacle.LayerBit) == 0) continue;
    const glm::mat4& toLocal = obstacle.WorldToLocal;
    const auto hit = obstacle.Tree->Cast(toLocal * glm::vec4(ray.Origin, 1), toLocal * glm::vec4(direction, 0), reach);
    if (!hit) continue;
    reach = hit->Reach;
    nearest = {obstacle.Collider, ray.Origin + direction * reach, glm::normalize(hit->Normal * glm::mat3(toLocal)),
               reach};
  }
  return nearest;
}

}  // namespace

std::vector<RaycastHit> RaycastBatch(std::span<const RaycastCommand> commands, std::size_t minCommandsPerJob) {
  std::vector<Obstacle> obstacles;
  for (MeshCollider* collider : RunningComponents<MeshCollider>()) {
    if (const TriangleTree* tree = collider->Bake()) {
      obstacles.push_back({collider, tree, collider->Transform().WorldToLocal(), 1U << collider->Object().Layer()});
    }
  }

  std::vector<RaycastHit> hits(commands.size());
  const std::size_t jobSize = std::max<std::size_t>(minCommandsPerJob, 128);
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    for (std::size_t first = next.fetch_add(jobSize); first < commands.size(); first = next.fetch_add(jobSize)) {
      for (std::size_t i = first; i < std::min(first + jobSize, commands.size()); ++i) {
        hits[i] = Cast(commands[i], obstacles);
      }
    }
  };
  // Threads of its own: the shared pool may be busy with downloads, and the frame is waiting.
  const std::size_t threads =
      std::min<std::size_t>(std::thread::hardware_concurrency(), commands.size() / kRaysPerThread);
  std::vector<std::jthread> workers;
  for (std::size_t i = 1; i < threads; ++i) workers.emplace_back(work);
  work();
  workers.clear();
  return hits;
}

}  // namespace Kivos::Engine
