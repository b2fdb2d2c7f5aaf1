#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "pack/art/kit/curve.h"
#include "pack/art/kit/field.h"

namespace Kivos::Pack {

/// One corner of the workbench's triangles.
struct Vertex {
  vec3 Position{0};
  vec3 Normal{0, 1, 0};
  vec3 Tint{1};  ///< Linear; multiplies the paint.
  vec2 Uv{0.5F};
};

using Triangle = std::array<std::uint32_t, 3>;

/// Triangles on the workbench: not yet skinned or painted.
struct Mesh {
  std::vector<Vertex> Vertices;
  std::vector<Triangle> Triangles;

  Mesh& operator+=(const Mesh& other);
};

inline Mesh operator+(Mesh a, const Mesh& b) {
  return a += b;
}

/// The linear colour of 0xRRGGBB in sRGB.
vec3 Rgb(std::uint32_t hex);

/// The mesh and its mirror image across x = 0.
Mesh Paired(const Mesh& left);

Mesh Mirrored(Mesh mesh);
Mesh InsideOut(Mesh mesh);
Mesh Moved(Mesh mesh, vec3 by);

/// Moves the vertices and turns their normals to match. Where the warp stands still, nothing changes at all.
Mesh Warped(Mesh mesh, const Warp& warp);

/// Moves every vertex along its normal.
Mesh Lifted(Mesh mesh, float by);

Mesh Tinted(Mesh mesh, vec3 tint);

/// Darkens the creases and whatever `solid` overhangs, down to `shadow`.
Mesh Occluded(Mesh mesh, const Field& solid, float reach, vec3 shadow = vec3(0.45F));

/// Takes normals from the faces, smooth across vertices that share a position.
void SmoothNormals(Mesh& mesh);

/// Drops the vertices that no triangle uses.
void Compact(Mesh& mesh);

/// The two sides of a cut, which meet exactly.
struct Halves {
  Mesh Inside;
  Mesh Outside;
};

/// Cuts the triangles along the surface of `field`. A cut sees only what changes sign between two vertices, so make
/// a narrow strip or a sharp corner with two cuts.
Halves Split(Mesh mesh, const Field& field);

/// The point of the triangle (a, b, c) nearest to `p`, as the shares of its corners.
vec3 NearestOnTriangle(vec3 p, vec3 a, vec3 b, vec3 c);

/// What lies inside every one of `fields`.
Mesh Within(Mesh mesh, const std::vector<Field>& fields);

/// The stretches of the mesh's border that a cut by `field` left. The mesh lies to their left, seen from outside.
std::vector<Path> BordersAlong(const Mesh& mesh, const Field& field);

}  // namespace Kivos::Pack
