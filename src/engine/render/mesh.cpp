/*
 * Recalculates derived mesh data and checks a mesh for consistency. Changing vertices or normals
 * here raises `Revision`, by which the device's copy is known to be out of date; new bounds do
 * not, as they are not uploaded. `Validate` runs before a mesh is copied to the device, so that
 * drawing can rely on its indices and array lengths.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/geometric.hpp>

#include "platform/error.h"

namespace Kivos::Engine {
namespace {

template <glm::length_t N>
bool IsFinite(const glm::vec<N, float>& value) {
  for (glm::length_t i = 0; i < N; ++i) {
    if (!std::isfinite(value[i])) return false;
  }
  return true;
}

bool IsFinite(const glm::mat4& value) {
  return IsFinite(value[0]) && IsFinite(value[1]) && IsFinite(value[2]) && IsFinite(value[3]);
}

template <typename... T>
bool AllFinite(const std::vector<T>&... arrays) {
  return (std::ranges::all_of(arrays, [](const T& value) { return IsFinite(value); }) && ...);
}

template <typename... T>
bool EmptyOrOfSize(std::size_t size, const std::vector<T>&... arrays) {
  return ((arrays.empty() || arrays.size() == size) && ...);
}

}  // namespace

void Mesh::SetVertices(std::vector<glm::vec3> vertices) {
  Vertices = std::move(vertices);
  MarkChanged();
}

void Mesh::RecalculateBounds() {
  Bounds = Engine::Bounds::Around(Vertices);
}

void Mesh::RecalculateNormals() {
  Normals.assign(Vertices.size(), glm::vec3(0));
  // Taken over all sub-meshes, so a vertex shared by two materials gets one smooth normal. The
  // indices must be in range already.
  const std::vector<std::uint32_t> triangles = Triangles();
  // Leftover indices are skipped: with 7, the loop ends after two triangles.
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const glm::vec3& corner = Vertices[triangles[i]];
    // The cross product is twice as long as the triangle's area, so adding it unscaled does the
    // weighting: a right angle with legs 3 and 4 counts 12, one with legs 1 and 1 counts 1.
    const glm::vec3 area = glm::cross(Vertices[triangles[i + 1]] - corner, Vertices[triangles[i + 2]] - corner);
    for (std::size_t k = 0; k < 3; ++k) Normals[triangles[i + k]] += area;
  }
  for (glm::vec3& normal : Normals) {
    const float length = glm::length(normal);
    // A vertex in no triangle, or whose triangles cancel out, has length zero and gets an upward
    // normal instead of a division by zero.
    normal = std::isnormal(length) ? normal / length : glm::vec3(0, 1, 0);
  }
  MarkChanged();
}

std::vector<std::uint32_t> Mesh::Triangles() const {
  std::vector<std::uint32_t> all;
  for (const SubMesh& part : SubMeshes) all.insert(all.end(), part.Triangles.begin(), part.Triangles.end());
  return all;
}

int Mesh::BlendShapeIndex(const QString& name) const {
  const auto found = std::ranges::find(BlendShapes, name, &BlendShape::Name);
  return found == BlendShapes.end() ? -1 : static_cast<int>(found - BlendShapes.begin());
}

void Mesh::Validate() const {
  const auto require = [this](bool holds, const char* fault) {
    // Both arguments go in at once, so a `%2` inside the name is not replaced.
    if (!holds) throw Error(QString("The mesh \"%1\" has %2.").arg(Name, fault));
  };
  const auto isVertex = [this](std::uint32_t index) { return index < Vertices.size(); };
  const auto areBones = [this](glm::u16vec4 bones) {
    // All four slots count, even those with zero weight: with two bind poses, a 2 in any slot
    // fails.
    return std::max({bones.x, bones.y, bones.z, bones.w}) < BindPoses.size();
  };

  // Indices and weights must be present together, as `IsSkinned` looks at the weights alone.
  require(EmptyOrOfSize(Vertices.size(), Normals, Uvs, Colors, BoneWeights) && BoneIndices.size() == BoneWeights.size(),
          "vertex arrays of different lengths");
  require(AllFinite(Vertices, Normals, Uvs, Colors, BoneWeights, BindPoses), "a number that is not finite");
  require(EmptyOrOfSize(BindPoses.size(), BoneNames), "a different number of bones and bind poses");
  // Shaders are compiled with the same limit, as `MAX_BONES`.
  require(BindPoses.size() <= kMaxBones, "too many bones");
  require(std::ranges::all_of(BoneIndices, areBones), "a bone index out of range");
  for (const SubMesh& part : SubMeshes) {
    require(part.Triangles.size() % 3 == 0, "an incomplete triangle");
    require(std::ranges::all_of(part.Triangles, isVertex), "a vertex index out of range");
  }
  for (const BlendShape& shape : BlendShapes) {
    require(
        shape.DeltaVertices.size() == shape.Indices.size() && EmptyOrOfSize(shape.Indices.size(), shape.DeltaNormals),
        "blend-shape arrays of different lengths");
    require(std::ranges::all_of(shape.Indices, isVertex), "a blend-shape index out of range");
    require(AllFinite(shape.DeltaVertices, shape.DeltaNormals), "a number that is not finite");
  }
}

}  // namespace Kivos::Engine
