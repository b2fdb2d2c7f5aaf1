/*
 * Joins, moves, bends, tints and tidies triangle meshes. Most functions take a mesh by value and
 * return the changed copy, so calls can be chained; smoothing and compacting work in place.
 * Whatever turns a surface over swaps two corners of each triangle along with the normals, so that
 * winding and normals keep agreeing.
 */
#include "pack/art/kit/mesh.h"

#include <map>
#include <utility>

#include <glm/gtc/color_space.hpp>

namespace Kivos::Pack {

Mesh& Mesh::operator+=(const Mesh& other) {
  // Read before the insert, as the other mesh's indices count from its own first vertex: after 10
  // vertices, {0, 1, 2} becomes {10, 11, 12}.
  const auto base = static_cast<std::uint32_t>(Vertices.size());
  Vertices.insert(Vertices.end(), other.Vertices.begin(), other.Vertices.end());
  for (const auto& [a, b, c] : other.Triangles) Triangles.push_back({a + base, b + base, c + base});
  return *this;
}

vec3 Rgb(std::uint32_t hex) {
  return glm::convertSRGBToLinear(vec3(hex >> 16U & 0xFFU, hex >> 8U & 0xFFU, hex & 0xFFU) / 255.0F);
}

Mesh Paired(const Mesh& left) {
  return left + Mirrored(left);
}

Mesh Mirrored(Mesh mesh) {
  for (Vertex& vertex : mesh.Vertices) {
    vertex.Position.x = -vertex.Position.x;
    vertex.Normal.x = -vertex.Normal.x;
  }
  for (Triangle& triangle : mesh.Triangles) std::swap(triangle[1], triangle[2]);
  return mesh;
}

Mesh InsideOut(Mesh mesh) {
  for (Vertex& vertex : mesh.Vertices) vertex.Normal = -vertex.Normal;
  for (Triangle& triangle : mesh.Triangles) std::swap(triangle[1], triangle[2]);
  return mesh;
}

Mesh Moved(Mesh mesh, vec3 by) {
  for (Vertex& vertex : mesh.Vertices) vertex.Position += by;
  return mesh;
}

Mesh Warped(Mesh mesh, const Warp& warp) {
  constexpr float kStep = 1e-3F;
  for (Vertex& vertex : mesh.Vertices) {
    const vec3 p = vertex.Position;
    vertex.Position = warp(p);
    if (vertex.Position == p) continue;
    const vec3 other = std::abs(vertex.Normal.y) < 0.9F ? vec3(0, 1, 0) : vec3(1, 0, 0);
    const vec3 u = glm::normalize(glm::cross(other, vertex.Normal)) * kStep;
    const vec3 v = glm::cross(vertex.Normal, u);
    // `u` and `v` are short steps along the surface with u x v along the old normal, so the cross
    // product of their warped images gives the new one. This needs a unit normal, and a warp that
    // does not flatten the surface here.
    vertex.Normal = glm::normalize(glm::cross(warp(p + u) - warp(p - u), warp(p + v) - warp(p - v)));
  }
  return mesh;
}

Mesh Lifted(Mesh mesh, float by) {
  for (Vertex& vertex : mesh.Vertices) vertex.Position += vertex.Normal * by;
  return mesh;
}

Mesh Tinted(Mesh mesh, vec3 tint) {
  for (Vertex& vertex : mesh.Vertices) vertex.Tint *= tint;
  return mesh;
}

Mesh Occluded(Mesh mesh, const Field& solid, float reach, vec3 shadow) {
  for (Vertex& vertex : mesh.Vertices) {
    // Fields understate distance a little, so what is nearly open counts as open.
    vertex.Tint *=
        glm::mix(shadow, vec3(1), Ramp(-0.1F, 0.92F, Openness(solid, vertex.Position, vertex.Normal, reach)));
  }
  return mesh;
}

void SmoothNormals(Mesh& mesh) {
  std::map<std::array<long, 3>, vec3> sums;
  std::vector<vec3*> sumOf;
  for (const Vertex& vertex : mesh.Vertices) {
    // Positions are matched in cells 0.00002 wide. The offset keeps round coordinates off the
    // rounding edge: 0.00001 scales to 0.5, which could go either way, but 0.637 rounds to 1.
    const vec3 cell = vertex.Position * 5e4F + 0.137F;
    const std::array key = {std::lround(cell.x), std::lround(cell.y), std::lround(cell.z)};
    // The pointers last because a std::map never moves its values as it grows.
    sumOf.push_back(&sums.try_emplace(key, 0.0F).first->second);
  }
  for (const Triangle& triangle : mesh.Triangles) {
    for (int i = 0; i < 3; ++i) {
      const vec3 corner = mesh.Vertices[triangle[i]].Position;
      const vec3 u = mesh.Vertices[triangle[(i + 1) % 3]].Position - corner;
      const vec3 v = mesh.Vertices[triangle[(i + 2) % 3]].Position - corner;
      const vec3 normal = glm::cross(u, v);
      const float area = glm::length(normal);
      // Weighting by the angle at the corner makes the result independent of how a flat face is
      // cut: two 45 degree corners count as much as one of 90.
      if (area > 1e-9F) *sumOf[triangle[i]] += normal / area * std::atan2(area, glm::dot(u, v));
    }
  }
  for (std::size_t i = 0; i < sumOf.size(); ++i) {
    // Vertices without faces, or whose faces cancel out, keep the normal they had.
    if (glm::length(*sumOf[i]) > 1e-6F) mesh.Vertices[i].Normal = glm::normalize(*sumOf[i]);
  }
}

void Compact(Mesh& mesh) {
  constexpr std::uint32_t kUnused = ~0U;
  std::vector<std::uint32_t> moved(mesh.Vertices.size(), kUnused);
  std::vector<Vertex> used;
  for (Triangle& triangle : mesh.Triangles) {
    for (std::uint32_t& index : triangle) {
      // Vertices are renumbered in order of first use: {5, 2, 7} and {7, 2, 9} become {0, 1, 2}
      // and {2, 1, 3}.
      if (moved[index] == kUnused) {
        moved[index] = static_cast<std::uint32_t>(used.size());
        used.push_back(mesh.Vertices[index]);
      }
      index = moved[index];
    }
  }
  mesh.Vertices = std::move(used);
}

vec3 NearestOnTriangle(vec3 p, vec3 a, vec3 b, vec3 c) {
  const vec3 ab = b - a;
  const vec3 ac = c - a;
  // How far `p` lies past a corner along each edge from the first corner.
  const auto past = [&](vec3 corner) { return std::pair(glm::dot(ab, p - corner), glm::dot(ac, p - corner)); };
  const auto [d1, d2] = past(a);
  if (d1 <= 0 && d2 <= 0) return {1, 0, 0};
  const auto [d3, d4] = past(b);
  if (d3 >= 0 && d4 <= d3) return {0, 1, 0};
  const auto [d5, d6] = past(c);
  if (d6 >= 0 && d5 <= d6) return {0, 0, 1};
  const float vc = d1 * d4 - d3 * d2;
  if (vc <= 0 && d1 >= 0 && d3 <= 0) {
    // The share of the way from `a` to `b`. With a = (0, 0, 0), b = (4, 0, 0), c = (0, 4, 0) and p
    // = (1, -1, 0), d1 is 4 and d3 is -12, so v is 0.25.
    const float v = d1 / (d1 - d3);
    return {1 - v, v, 0};
  }
  const float vb = d5 * d2 - d1 * d6;
  if (vb <= 0 && d2 >= 0 && d6 <= 0) {
    const float w = d2 / (d2 - d6);
    return {1 - w, 0, w};
  }
  const float va = d3 * d6 - d5 * d4;
  if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) {
    const float w = (d4 - d3) / ((d4 - d3) + (d5 - d6));
    return {0, 1 - w, w};
  }
  // Within the face; a triangle with no area has none, and its first corner stands for it.
  const float sum = va + vb + vc;
  // Written as a negation so that a NaN sum ends here too.
  if (!(sum > 0)) return {1, 0, 0};
  return vec3(va, vb, vc) / sum;
}

}  // namespace Kivos::Pack
