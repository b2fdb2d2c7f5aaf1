#pragma once

#include "pack/art/kit/mesh.h"

namespace Kivos::Pack {

/// A box aligned with the axes, from its lowest corner to its highest.
struct Box {
  vec3 Min;
  vec3 Max;
};

/// How finely a field is turned into triangles.
struct Detail {
  float Cell = 0.006F;        ///< The sampling step: nothing thinner survives.
  float Edge = 0.022F;        ///< The length of an edge where the surface is flat.
  float Tolerance = 0.0006F;  ///< How far a triangle may stray from a curved surface.
  Field EdgeAt = nullptr;     ///< Where it is set, it takes the place of Edge, point by point.
};

/// The surface of `field` in even triangles that shrink where it curves, with the field's own normals. Where the
/// surface leaves `bounds` the mesh ends raggedly, to be cut off.
Mesh Sculpt(const Field& field, const Box& bounds, const Detail& detail = {});

/// Coarsens and evens out a fine mesh of `field`. Its border stays as it is.
void Remesh(Mesh& mesh, const Field& field, const Detail& detail);

/// About `triangles` triangles that keep the silhouette, of any shape: for what does not bend.
Mesh Simplified(Mesh mesh, std::size_t triangles);

}  // namespace Kivos::Pack
