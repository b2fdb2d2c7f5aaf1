/*
 * Evens out a mesh in twelve rounds, after choosing an edge length for each vertex. The rounds
 * share the triangle list and the fans, which list the triangles round each vertex, so whatever
 * rewrites a triangle must update the fans of its corners. Triangles keep their places until the
 * end, since the fans refer to them by index; removed ones are only marked. Pinned vertices are
 * neither moved nor merged.
 */
#include <tuple>
#include <utility>

#include "pack/art/kit/sculpt.h"

namespace Kivos::Pack {
namespace {

using Index = std::uint32_t;

/// Rounds of collapsing short edges, flipping thin triangles and relaxing vertices on the field's surface.
class Remesher {
 public:
  Remesher(Mesh& mesh, const Field& field) : mesh_(mesh), field_(field), fans_(mesh.Vertices.size()) {
    for (Index t = 0; t < mesh.Triangles.size(); ++t) {
      for (const Index v : mesh.Triangles[t]) fans_[v].push_back(t);
    }
    // Runs once every fan is filled, because the test looks into the fans of the neighbours.
    for (Index v = 0; v < fans_.size(); ++v) pinned_.push_back(!HasSimpleFan(v));
  }

  void Run(const Detail& detail) {
    ChooseSizes(detail);
    for (int round = 0; round < 12; ++round) {
      CollapseShortEdges();
      if (round < 2) continue;
      FlipThinTriangles();
      Relax();
    }
    // Marked triangles must go before compacting, or they would keep vertex 0 in use. The fans are
    // out of date from here on.
    std::erase(mesh_.Triangles, kRemoved);
    Compact(mesh_);
  }

 private:
  static constexpr Triangle kRemoved = {0, 0, 0};

  vec3& At(Index v) { return mesh_.Vertices[v].Position; }
  vec3& NormalAt(Index v) { return mesh_.Vertices[v].Normal; }

  /// The corner that follows `v` in triangle `t`.
  Index After(Index t, Index v) const {
    // Expects `v` to be a corner of `t`. Applied twice, it gives the third corner.
    const Triangle& triangle = mesh_.Triangles[t];
    if (triangle[0] == v) return triangle[1];
    return triangle[1] == v ? triangle[2] : triangle[0];
  }

  /// The triangle that holds the directed edge, or null.
  const Index* Find(Index from, Index to) const {
    const auto found = std::ranges::find_if(fans_[from], [&](Index t) { return After(t, from) == to; });
    return found == fans_[from].end() ? nullptr : &*found;
  }

  bool HasSimpleFan(Index v) const {
    // Each edge that leaves `v` needs a partner running back, which fails on a border, and must
    // belong to one triangle only, which fails where sheets share an edge.
    return std::ranges::all_of(fans_[v],
                               [&](Index t) { return Find(After(t, v), v) != nullptr && *Find(v, After(t, v)) == t; });
  }

  void ChooseSizes(const Detail& detail) {
    for (Index v = 0; v < fans_.size(); ++v) {
      float curvature = 1e-3F;
      for (const Index t : fans_[v]) {
        const Index n = After(t, v);
        curvature =
            std::max(curvature, glm::distance(NormalAt(v), NormalAt(n)) / (glm::distance(At(v), At(n)) + 1e-5F));
      }
      const float longest = detail.EdgeAt ? detail.EdgeAt(At(v)) : detail.Edge;
      // A chord of length L strays L * L / (8 * R) from a circle of radius R; solved for L, with
      // curvature as 1 / R. A tolerance of 0.0006 and a curvature of 20 give 0.0155. The longest
      // length is applied last, so it wins over Cell.
      sizes_.push_back(std::min(std::max(std::sqrt(8 * detail.Tolerance / curvature), detail.Cell), longest));
    }
    // Sizes change gradually, or small triangles would fan out into slivers.
    for (int pass = 0; pass < 5; ++pass) {
      for (Index v = 0; v < fans_.size(); ++v) {
        for (const Index t : fans_[v]) {
          const Index n = After(t, v);
          sizes_[n] = std::min(sizes_[n], sizes_[v] + 0.7F * glm::distance(At(v), At(n)));
        }
      }
    }
  }

  void CollapseShortEdges() {
    std::vector<std::tuple<float, Index, Index>> edges;
    for (Index a = 0; a < fans_.size(); ++a) {
      for (const Index t : fans_[a]) {
        const Index b = After(t, a);
        if (a > b || pinned_[a] || pinned_[b]) continue;
        // Measured against the smaller wanted size, so that a coarse vertex does not swallow a
        // fine neighbour.
        const float length = glm::distance(At(a), At(b)) / std::min(sizes_[a], sizes_[b]);
        if (length < 0.8F) edges.emplace_back(length, a, b);
      }
    }
    std::ranges::sort(edges);
    std::vector<bool> touched(fans_.size());
    for (const auto& [length, a, b] : edges) {
      // Shortest edges go first. A merged vertex then sits out the round, as the lengths listed
      // for its other edges no longer hold.
      if (!touched[a] && !touched[b] && Collapse(a, b)) touched[a] = touched[b] = true;
    }
  }

  bool CanCollapse(Index a, Index b, vec3 middle) {
    // The ends of an edge must share exactly two neighbours, the tips of its two triangles. With a
    // third, merging them would pinch the surface together.
    if (std::ranges::count_if(fans_[a], [&](Index t) { return Find(b, After(t, a)) || Find(After(t, a), b); }) != 2) {
      return false;
    }
    const float longest = 1.4F * std::max(sizes_[a], sizes_[b]);
    for (const Index v : {a, b}) {
      for (const Index t : fans_[v]) {
        const Index p = After(t, v);
        const Index q = After(t, p);
        if (p == a || p == b || q == a || q == b) continue;
        const vec3 normal = glm::cross(At(p) - middle, At(q) - middle);
        if (glm::distance(middle, At(p)) > longest || glm::dot(normal, NormalAt(v) + NormalAt(p) + NormalAt(q)) <= 0) {
          return false;
        }
      }
    }
    // The two triangles on the edge are counted in both fans and then vanish, so the merged fan
    // has four fewer: 7 leaves 3, while 6 would leave two triangles back to back.
    return fans_[a].size() + fans_[b].size() > 6;
  }

  bool Collapse(Index a, Index b) {
    const vec3 middle = (At(a) + At(b)) * 0.5F;
    if (!CanCollapse(a, b, middle)) return false;
    // Taking the fan out first lets the loop edit the fans while it walks this one.
    for (const Index t : std::exchange(fans_[b], {})) {
      Triangle& triangle = mesh_.Triangles[t];
      if (std::ranges::find(triangle, a) == triangle.end()) {
        std::ranges::replace(triangle, b, a);
        fans_[a].push_back(t);
        continue;
      }
      for (const Index v : triangle) std::erase(fans_[v], t);
      triangle = kRemoved;
    }
    At(a) = middle;
    sizes_[a] = (sizes_[a] + sizes_[b]) / 2;
    return true;
  }

  float AngleAt(Index corner, Index a, Index b) {
    const vec3 u = At(a) - At(corner);
    const vec3 v = At(b) - At(corner);
    return std::atan2(glm::length(glm::cross(u, v)), glm::dot(u, v));
  }

  void FlipThinTriangles() {
    for (Index t = 0; t < mesh_.Triangles.size(); ++t) {
      for (int i = 0; i < 3 && mesh_.Triangles[t] != kRemoved; ++i) {
        const Index a = mesh_.Triangles[t][i];
        const Index b = After(t, a);
        if (a > b || pinned_[a] || pinned_[b]) continue;
        const Index twin = *Find(b, a);
        const Index c = After(t, b);
        const Index d = After(twin, a);
        // Flips when the angles facing the edge add up to more than half a turn, such as 100 and
        // 100 degrees. The margin stops four corners on a circle from flipping back and forth.
        if (c == d || AngleAt(c, a, b) + AngleAt(d, a, b) < kPi + 0.01F || Find(c, d) || Find(d, c)) continue;
        mesh_.Triangles[t] = {a, d, c};
        mesh_.Triangles[twin] = {b, c, d};
        std::erase(fans_[a], twin);
        std::erase(fans_[b], t);
        fans_[c].push_back(twin);
        fans_[d].push_back(t);
      }
    }
  }

  void Relax() {
    for (Index v = 0; v < fans_.size(); ++v) {
      if (fans_[v].empty() || pinned_[v]) continue;
      glm::vec4 sum(0);
      // Neighbours that want short edges pull harder, which draws vertices towards fine areas.
      for (const Index t : fans_[v]) sum += glm::vec4(At(After(t, v)), 1) / sizes_[After(t, v)];
      const vec3 step = vec3(sum) / sum.w - At(v);
      // Only the part of the step along the surface counts; projecting then takes out the drift
      // that curvature adds.
      At(v) = Project(field_, At(v) + 0.6F * (step - NormalAt(v) * glm::dot(step, NormalAt(v))));
      NormalAt(v) = NormalOf(field_, At(v));
    }
  }

  Mesh& mesh_;
  const Field& field_;
  std::vector<std::vector<Index>> fans_;  ///< The triangles round each vertex.
  std::vector<bool> pinned_;              ///< On the border, or where sheets of the surface touch.
  std::vector<float> sizes_;              ///< The edge length wanted at each vertex.
};

}  // namespace

void Remesh(Mesh& mesh, const Field& field, const Detail& detail) {
  Remesher(mesh, field).Run(detail);
}

}  // namespace Kivos::Pack
