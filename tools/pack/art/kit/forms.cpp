/*
 * Builds each shape as a grid of vertices. Sheet lays out the grid, its triangles and its normals;
 * beads, tubes, lathed shapes and patches hand it a function from (u, v) to a vertex. Where rows
 * follow a list of hoops, profile points or rings, the list is one longer than the number of rows,
 * and StepOf turns v back into an index.
 */
#include "pack/art/kit/forms.h"

#include <glm/gtx/quaternion.hpp>

namespace Kivos::Pack {
namespace {

// Rounds because k / steps * steps may land just below k, where truncation would pick the entry
// before. A `t` of 1 gives `steps` itself, so the list needs steps + 1 entries or a modulo.
std::size_t StepOf(float t, std::size_t steps) {
  return static_cast<std::size_t>(std::lround(t * static_cast<float>(steps)));
}

/// The cosine and sine of a share of a full turn; a whole turn ends exactly where it began.
vec2 Turn(float share) {
  const float angle = 2 * kPi * glm::fract(share);
  return {std::cos(angle), std::sin(angle)};
}

vec3 Across(vec3 direction, vec3 tangent) {
  const vec3 across = direction - tangent * glm::dot(direction, tangent);
  if (glm::length(across) > 1e-3F) return glm::normalize(across);
  // The direction is zero or runs along the tangent. The axis used instead must not lie near the
  // tangent too, hence the switch at 0.9.
  return glm::normalize(glm::cross(tangent, std::abs(tangent.x) < 0.9F ? vec3(1, 0, 0) : vec3(0, 1, 0)));
}

}  // namespace

Mesh Sheet(int columns, int rows, const std::function<Vertex(float, float)>& at) {
  Mesh mesh;
  const auto stride = static_cast<std::uint32_t>(columns + 1);
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      const auto here = static_cast<std::uint32_t>(mesh.Vertices.size());
      mesh.Vertices.push_back(at(static_cast<float>(column) / columns, static_cast<float>(row) / rows));
      if (row == rows || column == columns) continue;
      mesh.Triangles.push_back({here, here + 1, here + stride + 1});
      // With 12 columns the stride is 13, so vertex 0 starts {0, 1, 14} and {0, 14, 13}.
      mesh.Triangles.push_back({here, here + stride + 1, here + stride});
    }
  }
  SmoothNormals(mesh);
  return mesh;
}

Mesh Bead(vec3 centre, vec3 radii, int sides) {
  return Sheet(sides, sides * 2 / 3, [&](float u, float v) {
    const vec2 around = Turn(u) * std::sin(v * kPi);
    return Vertex{centre + radii * vec3(around.y, -std::cos(v * kPi), around.x)};
  });
}

Mesh Tube(const Path& path, const Section& section) {
  /// One ring of the tube, around a point of the path.
  struct Hoop {
    vec3 Centre;
    vec3 Tangent;
    vec3 Up;
    float Radius;
  };
  std::vector<Hoop> hoops;
  // A flat loop that starts from its own axis comes round without a twist.
  vec3 up = glm::cross(TangentAt(path, 0), TangentAt(path, path.size() / 4));
  for (std::size_t i = 0; i < path.size(); ++i) {
    const vec3 tangent = TangentAt(path, i);
    // Without a given direction, each hoop starts from the last one's `up`, so the section does
    // not spin about the path. On a straight path the first `up` is zero and Across picks one. The
    // path needs two points, or the share below is 0 / 0.
    up = Across(section.Up ? section.Up(path[i]) : up, tangent);
    hoops.push_back({path[i], tangent, up, section.Radius(static_cast<float>(i) / (path.size() - 1))});
  }
  if (!IsClosed(path)) {
    const auto cap = [](Hoop hoop, float reach, float radius) {
      hoop.Centre += hoop.Tangent * hoop.Radius * reach;
      hoop.Radius *= radius;
      return hoop;
    };
    // Both copies come from the old end, tip first to keep path order. At a radius of 0.003 the
    // tip lies 0.0027 out, and the hoop before it, of radius 0.0021, 0.00186 out.
    hoops.insert(hoops.begin(), {cap(hoops.front(), -0.9F, 0), cap(hoops.front(), -0.62F, 0.7F)});
    hoops.insert(hoops.end(), {cap(hoops.back(), 0.62F, 0.7F), cap(hoops.back(), 0.9F, 0)});
  }
  return Sheet(section.Sides, static_cast<int>(hoops.size()) - 1, [&](float u, float v) {
    const Hoop& hoop = hoops[StepOf(v, hoops.size() - 1)];
    const vec2 turn = Turn(u);
    const vec3 offset = hoop.Up * turn.x * section.Flatness + glm::cross(hoop.Tangent, hoop.Up) * turn.y;
    return Vertex{.Position = hoop.Centre + offset * hoop.Radius,
                  .Tint = vec3(Mix(section.Shade, 1, Ramp(-0.3F, 1, turn.x)))};
  });
}

Path Ring(vec3 centre, vec3 axis, float radius, int segments) {
  axis = glm::normalize(axis);
  const vec3 u = Across({0, 0, 1}, axis);
  return Trace(segments, [&](float t) { return centre + (u * Turn(t).x + glm::cross(axis, u) * Turn(t).y) * radius; });
}

Mesh Lathe(const std::vector<vec2>& profile, int sides) {
  return Sheet(sides, static_cast<int>(profile.size()) - 1, [&](float u, float v) {
    const vec2 point = profile[StepOf(v, profile.size() - 1)];
    return Vertex{{Turn(u).y * point.x, point.y, Turn(u).x * point.x}};
  });
}

Mesh Placed(Mesh mesh, vec3 origin, vec3 axis) {
  const glm::quat turn = glm::rotation(vec3(0, 1, 0), glm::normalize(axis));
  for (Vertex& vertex : mesh.Vertices) {
    vertex.Position = origin + turn * vertex.Position;
    vertex.Normal = turn * vertex.Normal;
  }
  return mesh;
}

Mesh Patch(const Field& solid, const Outline& outline, const Patching& patching) {
  float reach = 0;
  for (const vec2 point : outline) reach = std::max(reach, glm::length(point));
  const std::size_t inner = 1 + static_cast<std::size_t>(reach / 0.022F);
  // The rim is as wide as the patch is high, up to 0.3 of its reach: 0.003 over 0.05 gives 0.06,
  // so the face starts at scale 0.94.
  const float rim = std::min(patching.Height / reach, 0.3F);
  const bool raised = patching.Height > 0.0015F;
  // Each ring is (scale, height, tint), from the rim inwards.
  std::vector<vec3> rings;
  if (raised) rings = {{1, -0.3F, 0.4F}, {1 - 0.2F * rim, 0.7F, 0.85F}};
  for (std::size_t i = 0; i <= inner; ++i) {
    rings.emplace_back((raised ? 1 - rim : 1) * (1 - static_cast<float>(i) / inner), 1, 1);
  }
  const auto at = [&](float u, float v) {
    const vec3 ring = rings[StepOf(v, rings.size() - 1)];
    // The modulo brings the last column back to the first point, which closes the outline.
    const vec2 point = outline[StepOf(u, outline.size()) % outline.size()] * vec2(patching.Side, 1);
    const vec3 p = SeenAt(solid, patching.At + point * ring.x, patching.Side);
    return Vertex{.Position = p + NormalOf(solid, p) * ring.y * patching.Height, .Tint = vec3(ring.z)};
  };
  Mesh mesh = Sheet(static_cast<int>(outline.size()), static_cast<int>(rings.size()) - 1, at);
  // The face takes the solid's normals: its own long triangles would show.
  for (std::size_t i = raised ? 2 * (outline.size() + 1) : 0; i < mesh.Vertices.size(); ++i) {
    // A raised patch keeps the smoothed normals of its two rim rows: with 24 points the loop
    // starts at vertex 50.
    mesh.Vertices[i].Normal = NormalOf(solid, mesh.Vertices[i].Position);
  }
  return mesh;
}

Path Drawn(const Field& solid, const std::vector<vec2>& points, int segments, float side) {
  Path flat;
  for (const vec2 point : points) flat.emplace_back(point, 0);
  return Trace(segments, [&](float t) { return SeenAt(solid, SplineAt(flat, t), side); });
}

}  // namespace Kivos::Pack
