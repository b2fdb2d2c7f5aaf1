#include "avatar/wardrobe/deformation/normal_look_up_map.h"

#include <cstdint>
#include <limits>

#include <glm/geometric.hpp>
#include <nanoflann.hpp>

#include "platform/error.h"

namespace Kivos::Avatars {
namespace {

// NOLINTBEGIN(readability-identifier-naming): nanoflann prescribes these names.

/// Shows a vertex array to the k-d tree.
struct PointCloud {
  std::span<const glm::vec3> Points;

  std::size_t kdtree_get_point_count() const { return Points.size(); }
  float kdtree_get_pt(std::size_t index, std::size_t axis) const { return Points[index][static_cast<int>(axis)]; }
  static bool kdtree_get_bbox(auto& /*box*/) { return false; }
};

/// Keeps what a plain scan of all vertices would: the least distance, and among equals the lowest index.
class NearestVertex {
 public:
  NearestVertex(std::span<const glm::vec3> points, glm::vec3 query) : points_(points), query_(query) {}

  std::uint32_t Index() const { return index_; }

  bool addPoint(float /*squaredDistance*/, std::uint32_t index) {
    const float distance = glm::distance(points_[index], query_);
    if (distance < distance_ || (distance == distance_ && index < index_)) {
      distance_ = distance;
      index_ = index;
      // A little beyond the best so far, so that the tree offers every vertex that rounding could make its equal.
      reach_ = (distance * distance * 1.0001F) + std::numeric_limits<float>::min();
    }
    return true;
  }
  float worstDist() const { return reach_; }
  static bool full() { return true; }

 private:
  std::span<const glm::vec3> points_;
  glm::vec3 query_;
  std::uint32_t index_ = 0;
  float distance_ = std::numeric_limits<float>::infinity();
  float reach_ = std::numeric_limits<float>::max();
};

// NOLINTEND(readability-identifier-naming)

using Tree = nanoflann::KDTreeSingleIndexAdaptor<nanoflann::L2_Simple_Adaptor<float, PointCloud>, PointCloud, 3>;

}  // namespace

NormalLookUpMap::NormalLookUpMap(std::span<const glm::vec3> searchVertices, std::span<const glm::vec3> lookUpVertices,
                                 std::span<const glm::vec3> lookUpNormals) {
  if (lookUpVertices.empty() || lookUpNormals.size() != lookUpVertices.size()) {
    throw Error("A look-up mesh needs vertices, each with a normal");
  }
  const PointCloud cloud{lookUpVertices};
  const Tree tree(3, cloud);
  directions_.reserve(searchVertices.size());
  for (const glm::vec3& vertex : searchVertices) {
    NearestVertex nearest(lookUpVertices, vertex);
    tree.findNeighbors(nearest, &vertex.x, {});
    directions_.push_back(-lookUpNormals[nearest.Index()]);
  }
}

}  // namespace Kivos::Avatars
