/*
 * Cuts meshes along the surface of a field and finds the borders that such cuts leave. Split sorts
 * the vertices by side, divides the triangles that straddle the surface and shares each new vertex
 * between neighbours. Within keeps the inside of one cut after another. BordersAlong then chains
 * the unpaired edges near a field into paths.
 */
#include <map>
#include <set>

#include "pack/art/kit/mesh.h"

namespace Kivos::Pack {
namespace {

using Edge = std::pair<std::uint32_t, std::uint32_t>;

/// A vertex this near to a cut lies on it.
constexpr float kOnCut = 2e-5F;

Vertex Crossing(const Vertex& inside, const Vertex& outside, const Field& field) {
  float low = 0;
  float high = 1;
  for (int i = 0; i < 14; ++i) {
    const float t = (low + high) / 2;
    (field(glm::mix(inside.Position, outside.Position, t)) < 0 ? low : high) = t;
  }
  // `low` has stayed on the inside, within 1/16384 of the edge's length from the crossing. Every
  // attribute is mixed by the same share, so they all belong to one point.
  return {glm::mix(inside.Position, outside.Position, low),
          glm::normalize(glm::mix(inside.Normal, outside.Normal, low)), glm::mix(inside.Tint, outside.Tint, low),
          glm::mix(inside.Uv, outside.Uv, low)};
}

}  // namespace

Halves Split(Mesh mesh, const Field& field) {
  std::vector<int> sides;
  for (const Vertex& vertex : mesh.Vertices) {
    const float distance = field(vertex.Position);
    sides.push_back(static_cast<int>(distance > kOnCut) - static_cast<int>(distance < -kOnCut));
  }
  std::map<Edge, std::uint32_t> crossings;
  const auto crossing = [&](std::uint32_t a, std::uint32_t b) {
    if (sides[a] > 0) std::swap(a, b);
    // With the inside end first, both triangles at an edge look up the same key and share one new
    // vertex, so the cut opens no gap between them.
    const auto [found, added] = crossings.try_emplace({a, b}, mesh.Vertices.size());
    if (added) mesh.Vertices.push_back(Crossing(mesh.Vertices[a], mesh.Vertices[b], field));
    return found->second;
  };

  Halves halves;
  for (const Triangle& triangle : mesh.Triangles) {
    for (const int side : {-1, 1}) {
      // A half takes a triangle only if a corner lies strictly on its side, so one that merely
      // touches the cut isn't copied to the other half.
      if (std::ranges::none_of(triangle, [&](std::uint32_t i) { return sides[i] == side; })) continue;
      std::vector<std::uint32_t> polygon;
      for (int i = 0; i < 3; ++i) {
        const std::uint32_t a = triangle[i];
        const std::uint32_t b = triangle[(i + 1) % 3];
        if (sides[a] != -side) polygon.push_back(a);
        // Going round in order keeps the winding. With one corner inside and two outside, the
        // inside gets a triangle and the outside a quad, which the fan below splits in two.
        if (sides[a] * sides[b] < 0) polygon.push_back(crossing(a, b));
      }
      for (std::size_t i = 2; i < polygon.size(); ++i) {
        (side < 0 ? halves.Inside : halves.Outside).Triangles.push_back({polygon[0], polygon[i - 1], polygon[i]});
      }
    }
  }
  for (Mesh* half : {&halves.Inside, &halves.Outside}) {
    half->Vertices = mesh.Vertices;
    Compact(*half);
  }
  return halves;
}

Mesh Within(Mesh mesh, const std::vector<Field>& fields) {
  for (const Field& field : fields) mesh = Split(std::move(mesh), field).Inside;
  return mesh;
}

std::vector<Path> BordersAlong(const Mesh& mesh, const Field& field) {
  std::set<Edge> edges;
  for (const Triangle& triangle : mesh.Triangles) {
    for (int i = 0; i < 3; ++i) edges.emplace(triangle[i], triangle[(i + 1) % 3]);
  }
  // A later cut puts its vertices on the chords of a curved border, a little off the field's surface.
  const auto onCut = [&](std::uint32_t i) { return std::abs(field(mesh.Vertices[i].Position)) < 1.5e-3F; };
  std::map<std::uint32_t, std::uint32_t> next;
  std::set<std::uint32_t> reached;
  for (const auto& [from, to] : edges) {
    // Neighbouring triangles run along a shared edge in opposite directions, so an edge without
    // its reverse has a triangle on one side only.
    if (edges.contains({to, from}) || !onCut(from) || !onCut(to)) continue;
    next[from] = to;
    reached.insert(to);
  }

  std::vector<Path> borders;
  while (!next.empty()) {
    // Open stretches go first, each from its start; what remains is loops.
    auto step = std::ranges::find_if(next, [&](const auto& edge) { return !reached.contains(edge.first); });
    if (step == next.end()) step = next.begin();
    Path path = {mesh.Vertices[step->first].Position};
    float length = 0;
    while (step != next.end()) {
      const std::uint32_t to = step->second;
      length += glm::distance(path.back(), mesh.Vertices[to].Position);
      path.push_back(mesh.Vertices[to].Position);
      // Removing each edge as it is walked ends a loop on its return to the start, with the first
      // point repeated as a closed path needs.
      next.erase(step);
      step = next.find(to);
    }
    // Stretches of 8 mm or less are dropped.
    if (length > 0.008F) borders.push_back(std::move(path));
  }
  return borders;
}

}  // namespace Kivos::Pack
