#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include <glm/gtc/type_precision.hpp>
#include <glm/mat4x4.hpp>

#include "engine/render/bounds.h"

namespace Kivos::Engine {

/// The most bones that one mesh can be skinned to.
inline constexpr int kMaxBones = 256;

/// The triangles that are drawn with one material: three vertex indices each, counter-clockwise seen from outside.
struct SubMesh {
  std::vector<std::uint32_t> Triangles;
};

/// A named displacement of some of a mesh's vertices, at its full weight of 100.
struct BlendShape {
  QString Name;
  std::vector<std::uint32_t> Indices;    ///< The vertices that move.
  std::vector<glm::vec3> DeltaVertices;  ///< One for each of `Indices`.
  std::vector<glm::vec3> DeltaNormals;   ///< One for each of `Indices`, or empty.
};

/// Geometry as plain data, which any thread may build. It reaches the graphics device when it is first drawn.
///
/// Each per-vertex array is either empty or as long as `Vertices`. After editing a mesh that a renderer or collider
/// already holds, call `MarkChanged`.
struct Mesh {
  QString Name;
  std::vector<glm::vec3> Vertices;
  std::vector<glm::vec3> Normals;
  std::vector<glm::vec2> Uvs;  ///< (0, 0) is the image's top left corner.
  /// Linear RGB multiplies the surface's colour. Alpha is baked occlusion: 1 in the open, 0 deep in a crease.
  std::vector<glm::vec4> Colors;
  std::vector<glm::u16vec4> BoneIndices;  ///< Into `BoneNames` and `BindPoses`.
  std::vector<glm::vec4> BoneWeights;     ///< Each sums to 1.
  std::vector<SubMesh> SubMeshes;
  std::vector<BlendShape> BlendShapes;
  std::vector<QString> BoneNames;
  std::vector<glm::mat4> BindPoses;  ///< For each bone, from the mesh's space to the bone's.
  Engine::Bounds Bounds;             ///< As of the last `RecalculateBounds`, unskinned.
  std::uint32_t Revision = 0;        ///< Counts `MarkChanged`.

  void MarkChanged() { ++Revision; }
  /// Replaces `Vertices` and marks the mesh changed.
  void SetVertices(std::vector<glm::vec3> vertices);
  void RecalculateBounds();
  /// Smooth normals from the triangles, weighted by area.
  void RecalculateNormals();

  bool IsSkinned() const { return !BoneWeights.empty(); }
  /// The triangles of all sub-meshes, in order.
  std::vector<std::uint32_t> Triangles() const;
  /// The first blend shape of that name, or -1.
  int BlendShapeIndex(const QString& name) const;

  /// Throws `Error` for an array of the wrong length, an index out of range or a number that is not finite.
  void Validate() const;
};

}  // namespace Kivos::Engine
