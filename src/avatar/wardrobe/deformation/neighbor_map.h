#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Kivos::Avatars {

/// Which vertices of a mesh share an edge.
class INeighborMap {
 public:
  virtual ~INeighborMap() = default;
  virtual std::span<const std::uint32_t> GetNeighborsForVertIndex(std::size_t vertIndex) const = 0;
};

/// The neighbours of each vertex of a triangle list, in the order in which the triangles name them.
class NeighborMap final : public INeighborMap {
 public:
  explicit NeighborMap(std::span<const std::uint32_t> triangles);

  /// For a vertex that lies on no triangle, logs an error and gives none.
  std::span<const std::uint32_t> GetNeighborsForVertIndex(std::size_t vertIndex) const override;

 private:
  // One array for all lists: a garment has thousands of them, and allocating each costs more than filling it.
  std::vector<std::uint32_t> neighbors_;
  std::vector<std::size_t> starts_;
  std::vector<std::size_t> counts_;
};

}  // namespace Kivos::Avatars
