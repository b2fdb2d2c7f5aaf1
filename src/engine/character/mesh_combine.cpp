/*
 * Builds one mesh by appending each source's arrays in turn, then rewriting the numbers that point
 * into them. CombineMeshes notes how many vertices it has so far, appends the vertex arrays, and
 * hands that count to the triangle and blend shape helpers as an offset. Bones are looked up
 * instead of offset, since sources can share them. The vertex arrays must stay equally long after
 * each source, because one index addresses all of them.
 */
#include "engine/character/mesh_combine.h"

#include <algorithm>

#include "platform/error.h"

namespace Kivos::Engine {
namespace {

/// Appends `source`, or `count` times `fallback` where the source mesh lacks that array.
template <typename T>
void Append(std::vector<T>& target, const std::vector<T>& source, std::size_t count, T fallback) {
  // A source of 4 vertices without colours still adds 4 entries, so the next source's colours
  // begin at its own first vertex.
  if (source.empty()) {
    target.insert(target.end(), count, fallback);
  } else {
    target.insert(target.end(), source.begin(), source.end());
  }
}

std::uint16_t FindOrAddBone(Mesh& target, const QString& name, const glm::mat4& bindPose) {
  for (std::size_t i = 0; i < target.BoneNames.size(); ++i) {
    // The bind pose counts too, because sources bound differently to one bone need separate
    // matrices. A name can therefore occur more than once. The comparison is exact, so a slight
    // rounding difference makes another bone.
    if (target.BoneNames[i] == name && target.BindPoses[i] == bindPose) {
      return static_cast<std::uint16_t>(i);
    }
  }
  // Tested only once no existing bone matches, so a full mesh still takes sources that reuse its
  // bones.
  if (std::ssize(target.BoneNames) >= kMaxBones) {
    throw Error(QString("A character can have %1 bones at most").arg(kMaxBones));
  }
  target.BoneNames.push_back(name);
  target.BindPoses.push_back(bindPose);
  return static_cast<std::uint16_t>(target.BoneNames.size() - 1);
}

void AppendSkin(Mesh& target, const Mesh& source) {
  const std::size_t count = source.Vertices.size();
  Append(target.BoneWeights, source.BoneWeights, count, glm::vec4(1, 0, 0, 0));
  if (!source.IsSkinned()) {
    // All four joints name the same bone, which has an identity bind pose, so the vertices follow
    // it unchanged.
    target.BoneIndices.insert(target.BoneIndices.end(), count, glm::u16vec4(FindOrAddBone(target, {}, glm::mat4(1))));
    return;
  }
  // Maps the source's bone numbers to the target's. If the target holds only B and the source has
  // A and B, A is added as 1 and B is found at 0, so `bones` is {1, 0} and joint 0 becomes 1.
  std::vector<std::uint16_t> bones;
  bones.reserve(source.BoneNames.size());
  for (std::size_t i = 0; i < source.BoneNames.size(); ++i) {
    bones.push_back(FindOrAddBone(target, source.BoneNames[i], source.BindPoses[i]));
  }
  for (const glm::u16vec4& joints : source.BoneIndices) {
    // All four joints must be valid source bones, even those with zero weight.
    target.BoneIndices.emplace_back(bones[joints.x], bones[joints.y], bones[joints.z], bones[joints.w]);
  }
}

void AppendTriangles(Mesh& target, const CombineInstance& instance, std::uint32_t firstVertex) {
  const auto isHidden = [mask = instance.TriangleMask](std::size_t triangle) {
    return mask != nullptr && triangle < mask->size() && (*mask)[triangle];
  };
  const std::size_t subMeshes = std::min(instance.MeshData->SubMeshes.size(), instance.TargetSubMeshIndices.size());
  for (std::size_t i = 0; i < subMeshes; ++i) {
    if (instance.TargetSubMeshIndices[i] < 0) {
      continue;
    }
    const auto index = static_cast<std::size_t>(instance.TargetSubMeshIndices[i]);
    // This only grows the list: index 2 in an empty result makes three sub-meshes, and the first
    // two stay empty unless another one joins them. `to` is bound afterwards, as growing may move
    // the elements.
    target.SubMeshes.resize(std::max(target.SubMeshes.size(), index + 1));
    const auto& from = instance.MeshData->SubMeshes[i].Triangles;
    auto& to = target.SubMeshes[index].Triangles;
    to.reserve(to.size() + from.size());
    for (std::size_t corner = 0; corner < from.size(); ++corner) {
      // The mask counts triangles from 0 in each sub-mesh. With `firstVertex` 100 and triangle 1
      // hidden, corners 0 1 2 2 1 3 append 100 101 102.
      if (!isHidden(corner / 3)) {
        to.push_back(from[corner] + firstVertex);
      }
    }
  }
}

void AppendBlendShapes(Mesh& target, const Mesh& source, std::uint32_t firstVertex) {
  for (const BlendShape& shape : source.BlendShapes) {
    const int known = target.BlendShapeIndex(shape.Name);
    BlendShape& merged =
        known < 0 ? target.BlendShapes.emplace_back() : target.BlendShapes[static_cast<std::size_t>(known)];
    merged.Name = shape.Name;
    // A shape lists only the vertices it moves, and its deltas run parallel to that list. The
    // fallbacks below are therefore counted by indices, not by the source's vertices.
    for (const std::uint32_t index : shape.Indices) {
      merged.Indices.push_back(index + firstVertex);
    }
    Append(merged.DeltaVertices, shape.DeltaVertices, shape.Indices.size(), glm::vec3(0));
    Append(merged.DeltaNormals, shape.DeltaNormals, shape.Indices.size(), glm::vec3(0));
  }
}

}  // namespace

Mesh CombineMeshes(std::span<const CombineInstance> instances, BlendShapeSettings settings) {
  std::size_t total = 0;
  for (const CombineInstance& instance : instances) {
    total += instance.MeshData->Vertices.size();
  }
  Mesh mesh;
  const auto reserve = [total](auto&... arrays) { (arrays.reserve(total), ...); };
  reserve(mesh.Vertices, mesh.Normals, mesh.Uvs, mesh.Colors, mesh.BoneIndices, mesh.BoneWeights);

  for (const CombineInstance& instance : instances) {
    const Mesh& source = *instance.MeshData;
    // Must be read before the vertices are appended, or the offset would point past this source.
    const auto firstVertex = static_cast<std::uint32_t>(mesh.Vertices.size());
    const std::size_t count = source.Vertices.size();
    Append(mesh.Vertices, source.Vertices, count, glm::vec3(0));
    Append(mesh.Normals, source.Normals, count, glm::vec3(0, 1, 0));
    Append(mesh.Uvs, source.Uvs, count, glm::vec2(0));
    Append(mesh.Colors, source.Colors, count, glm::vec4(1));
    AppendSkin(mesh, source);
    AppendTriangles(mesh, instance, firstVertex);
    if (!settings.IgnoreBlendShapes) {
      AppendBlendShapes(mesh, source, firstVertex);
    }
  }
  mesh.RecalculateBounds();
  return mesh;
}

}  // namespace Kivos::Engine
