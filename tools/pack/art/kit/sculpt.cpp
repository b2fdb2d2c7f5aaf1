/*
 * Turns a field into a mesh. An octree descends to small blocks near the surface, each crossed
 * cell gets one vertex, and quads then join the vertices of neighbouring cells. That raw mesh goes
 * through remeshing for its final triangle sizes. Simplifying is a separate step that works on a
 * finished mesh and needs no field.
 */
#include "pack/art/kit/sculpt.h"

#include <unordered_map>

#include <meshoptimizer.h>

namespace Kivos::Pack {
namespace {

using glm::ivec3;

// Bit 0 is x, bit 1 is y and bit 2 is z, so 5 gives (1, 0, 1).
ivec3 Corner(int index) {
  return {index & 1, index >> 1 & 1, index >> 2};
}

/// Surface nets over the narrow band of cells that an octree finds near the surface: a vertex in each cell that the
/// surface crosses, and a quad round each grid edge that it crosses.
class Net {
 public:
  Net(const Field& field, const Box& bounds, float cell)
      : field_(field), origin_(bounds.Min), cell_(cell), size_(glm::ceil((bounds.Max - bounds.Min) / cell)) {}

  Mesh Build() {
    int span = kBlock;
    while (span < std::max({size_.x, size_.y, size_.z})) span *= 2;
    Descend(ivec3(0), span);
    for (const auto& [cell, inside] : crossed_) {
      for (int axis = 0; axis < 3; ++axis) {
        // Each cell handles just the three edges that leave its lowest corner, so no quad is made
        // twice. All vertices must exist by now, since a quad joins four cells.
        if ((inside & 1) != (inside >> (1 << axis) & 1)) AddQuad(cell, axis, (inside & 1) != 0);
      }
    }
    Compact(mesh_);
    return std::move(mesh_);
  }

 private:
  static constexpr int kBlock = 4;

  // Keys are distinct only while cell indices stay below 4096 on each axis.
  static std::int64_t Key(ivec3 cell) { return (cell.x * 4096LL + cell.y) * 4096 + cell.z; }
  vec3 At(vec3 cell) const { return origin_ + cell * cell_; }

  void Descend(ivec3 from, int span) {
    if (glm::any(glm::greaterThanEqual(from, size_))) return;
    const auto width = static_cast<float>(span);
    // A cube's corners lie 0.87 widths from its centre. The limit of 1.5 leaves room for fields
    // that overstate distance by up to 1.7 times.
    if (std::abs(field_(At(vec3(from) + width / 2))) > 1.5F * width * cell_) return;
    if (span == kBlock) return AddBlock(from);
    for (int i = 0; i < 8; ++i) Descend(from + Corner(i) * (span / 2), span / 2);
  }

  void AddBlock(ivec3 from) {
    constexpr int kSide = kBlock + 1;
    std::array<float, std::size_t{kSide} * kSide * kSide> samples{};
    const auto offsetOf = [](int i, int side) { return ivec3(i % side, i / side % side, i / side / side); };
    // Five samples a side serve four cells, so a block takes 125 calls of the field instead of
    // 512.
    for (int i = 0; i < std::ssize(samples); ++i) samples[i] = field_(At(from + offsetOf(i, kSide)));
    for (int i = 0; i < kBlock * kBlock * kBlock; ++i) {
      std::array<float, 8> corners{};
      for (int c = 0; c < 8; ++c) {
        const ivec3 at = offsetOf(i, kBlock) + Corner(c);
        corners[c] = samples[at.x + kSide * (at.y + kSide * at.z)];
      }
      AddCell(from + offsetOf(i, kBlock), corners);
    }
  }

  void AddCell(ivec3 cell, const std::array<float, 8>& corners) {
    int inside = 0;
    for (int c = 0; c < 8; ++c) inside |= static_cast<int>(corners[c] < 0) << c;
    if (inside == 0 || inside == 0xFF || glm::any(glm::greaterThanEqual(cell, size_))) return;
    glm::vec4 sum(0);
    for (int a = 0; a < 8; ++a) {
      // Where `a` already has the bit, `b` equals `a` and is skipped, so each edge counts once.
      for (const int b : {a | 1, a | 2, a | 4}) {
        if ((corners[a] < 0) == (corners[b] < 0)) continue;
        // Values of -1 and 3 put the crossing at 0.25 of the edge.
        sum += glm::vec4(glm::mix(vec3(Corner(a)), vec3(Corner(b)), corners[a] / (corners[a] - corners[b])), 1);
      }
    }
    vertexOf_[Key(cell)] = static_cast<std::uint32_t>(mesh_.Vertices.size());
    const vec3 position = At(vec3(cell) + vec3(sum) / sum.w);
    mesh_.Vertices.push_back({position, NormalOf(field_, position)});
    crossed_.emplace_back(cell, inside);
  }

  void AddQuad(ivec3 cell, int axis, bool facesAlong) {
    const ivec3 u = Corner(1 << (axis + 1) % 3);
    const ivec3 v = Corner(1 << (axis + 2) % 3);
    std::array<std::uint32_t, 4> quad{};
    for (int i = 0; const ivec3 around : {cell, cell - u, cell - u - v, cell - v}) {
      const auto found = vertexOf_.find(Key(around));
      // At the edge of the bounds a neighbour may have no vertex; the quad is left out and the
      // border ends there.
      if (found == vertexOf_.end()) return;
      quad[i++] = found->second;
    }
    if (!facesAlong) std::swap(quad[1], quad[3]);
    mesh_.Triangles.push_back({quad[0], quad[1], quad[2]});
    mesh_.Triangles.push_back({quad[0], quad[2], quad[3]});
  }

  const Field& field_;
  vec3 origin_;
  float cell_;
  ivec3 size_;
  Mesh mesh_;
  std::unordered_map<std::int64_t, std::uint32_t> vertexOf_;
  std::vector<std::pair<ivec3, int>> crossed_;  ///< Each cell with the bit set of its corners that are inside.
};

}  // namespace

Mesh Sculpt(const Field& field, const Box& bounds, const Detail& detail) {
  Mesh mesh = Net(field, bounds, detail.Cell).Build();
  Remesh(mesh, field, detail);
  return mesh;
}

Mesh Simplified(Mesh mesh, std::size_t triangles) {
  // An empty mesh returns here as well, so front() below has a triangle to refer to.
  if (mesh.Triangles.size() <= triangles) return mesh;
  std::uint32_t* indices = mesh.Triangles.front().data();
  // Counts are in indices, three to a triangle, and the list is rewritten in place. Only positions
  // guide the choice, not normals or tints.
  const std::size_t kept = meshopt_simplify(indices, indices, mesh.Triangles.size() * 3, &mesh.Vertices[0].Position.x,
                                            mesh.Vertices.size(), sizeof(Vertex), triangles * 3, 1, 0, nullptr);
  mesh.Triangles.resize(kept / 3);
  Compact(mesh);
  return mesh;
}

}  // namespace Kivos::Pack
