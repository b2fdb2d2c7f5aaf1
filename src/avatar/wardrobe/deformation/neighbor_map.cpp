/*
 * Turns a triangle list into neighbour lists that lie end to end in one array. The constructor
 * reserves each vertex's stretch for the worst case and then fills it without duplicates. Lookups
 * give a view into that array, so it must not outlive the map.
 */
#include "avatar/wardrobe/deformation/neighbor_map.h"

#include <algorithm>
#include <numeric>

#include "platform/log.h"

namespace Kivos::Avatars {

NeighborMap::NeighborMap(std::span<const std::uint32_t> triangles) {
  const std::size_t vertexCount = triangles.empty() ? 0 : std::size_t{std::ranges::max(triangles)} + 1;
  starts_.resize(vertexCount);
  counts_.resize(vertexCount);
  neighbors_.resize(2 * triangles.size());
  for (const std::uint32_t vertex : triangles) {
    // Each triangle corner names at most two neighbours.
    starts_[vertex] += 2;
  }
  // Turns the room per vertex into offsets: rooms of 2, 4 and 2 become starts 0, 2 and 6.
  std::exclusive_scan(starts_.begin(), starts_.end(), starts_.begin(), std::size_t{0});

  const auto add = [this](std::uint32_t vertex, std::uint32_t first, std::uint32_t second) {
    for (const std::uint32_t neighbor : {first, second}) {
      const auto known = std::span(neighbors_).subspan(starts_[vertex], counts_[vertex]);
      // Two triangles with a common edge name the same neighbour twice. A repeat would count
      // double in an average over the neighbours.
      if (std::ranges::find(known, neighbor) == known.end()) {
        neighbors_[starts_[vertex] + counts_[vertex]++] = neighbor;
      }
    }
  };
  for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
    add(triangles[t], triangles[t + 1], triangles[t + 2]);
    add(triangles[t + 1], triangles[t], triangles[t + 2]);
    add(triangles[t + 2], triangles[t], triangles[t + 1]);
  }
}

std::span<const std::uint32_t> NeighborMap::GetNeighborsForVertIndex(std::size_t vertIndex) const {
  if (vertIndex >= counts_.size() || counts_[vertIndex] == 0) {
    const auto entries = std::ranges::count_if(counts_, [](std::size_t count) { return count > 0; });
    LogError(QString("Missing Vert Index: %1\n%2").arg(vertIndex).arg(entries));
    return {};
  }
  return std::span(neighbors_).subspan(starts_[vertIndex], counts_[vertIndex]);
}

}  // namespace Kivos::Avatars
