#pragma once

#include "pack/art/kit/mesh.h"

// Meshes with a regular weave. They are exact however thin, and two of one kind have the same triangles whatever
// their measurements, which is what a blend shape needs.

namespace Kivos::Pack {

/// A sheet of `columns` by `rows` quads over (u, v) in [0, 1]. Seen from its front, u runs right and v up. Only the
/// position and tint that `at` gives count.
Mesh Sheet(int columns, int rows, const std::function<Vertex(float u, float v)>& at);

Mesh Bead(vec3 centre, vec3 radii, int sides = 12);

/// The cross-section of a tube.
struct Section {
  Curve Radius = 0.003F;  ///< From 0 at the start of the path to 1 at its end.
  float Flatness = 1;     ///< Its thickness along `Up`, as a share of its width.
  Warp Up = nullptr;      ///< The direction in which its flat side faces, at a point.
  int Sides = 8;
  float Shade = 1;  ///< The tint of its flanks and underside.
};

/// A tube along a path, with round ends unless the path is closed.
Mesh Tube(const Path& path, const Section& section);

/// A closed circle.
Path Ring(vec3 centre, vec3 axis, float radius, int segments = 24);

/// Turns a profile of (radius, height) points about the y axis. Run it upwards for a surface that faces out.
Mesh Lathe(const std::vector<vec2>& profile, int sides = 24);

/// Turns a mesh so that its y axis points along `axis`, and moves its origin to `origin`.
Mesh Placed(Mesh mesh, vec3 origin, vec3 axis);

/// Where a patch goes and how it stands.
struct Patching {
  vec2 At;                ///< Its origin, seen from the front.
  float Height = 0.003F;  ///< A print is a millimetre high, a pocket four.
  float Side = 1;         ///< -1 for the back.
};

/// A pocket, badge, button or print that lies on the surface of `solid`, with a rounded rim.
Mesh Patch(const Field& solid, const Outline& outline, const Patching& patching);

/// A smooth line through `points`, laid on the front (`side` 1) or the back (-1) of `solid`.
Path Drawn(const Field& solid, const std::vector<vec2>& points, int segments, float side = 1);

}  // namespace Kivos::Pack
