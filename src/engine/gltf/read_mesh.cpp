/*
 * Merges the primitives of a glTF mesh into one `Mesh` with a sub-mesh for each. `ReadMesh` reads
 * the bones and blend shape names first, because `AppendVertices` checks joints and targets
 * against them. Each new set of attributes adds a `Range` of vertices to the shared arrays, and
 * `ReadTriangles` then shifts a primitive's indices into its range. Vertex arrays are either empty
 * or as long as `Vertices`, which `Append` sees to. Missing normals and the bounds are worked out
 * at the end.
 */
#include <QJsonArray>
#include <algorithm>
#include <map>
#include <numeric>

#include "engine/gltf/readers.h"

namespace Kivos::Engine::Gltf {
namespace {

using Attributes = std::map<std::string, int>;

/// The vertices that one or more primitives share.
struct Range {
  std::uint32_t First = 0;
  std::uint32_t Count = 0;
};

/// Empty when the attribute is absent.
std::vector<glm::vec4> ReadAttribute(Document& document, const Attributes& attributes, const char* name, int fewest,
                                     Range range) {
  const auto found = attributes.find(name);
  if (found == attributes.end()) return {};
  std::vector<glm::vec4> values = document.Vectors(found->second, fewest);
  // Later code pairs values and vertices by position, so the counts must agree.
  if (values.size() != range.Count) Refuse(QString("%1 is not given once for each vertex").arg(name));
  return values;
}

/// Keeps an array empty for as long as no primitive has given it values, and full from then on.
template <typename T>
void Append(std::vector<T>& array, const std::vector<glm::vec4>& values, Range range, T otherwise) {
  if (values.empty() && array.empty()) return;
  // Fills the places of earlier primitives that lacked the attribute. If 3 vertices came without
  // normals and 4 come with them, the array gets 3 zeros and then the 4 values. The last `resize`
  // does the same for a later primitive without any.
  array.resize(range.First, otherwise);
  for (const glm::vec4& value : values) array.emplace_back(value);
  array.resize(range.First + range.Count, otherwise);
}

void AppendSkin(Document& document, const Attributes& attributes, Range range, Mesh& mesh) {
  const std::vector<glm::vec4> weights = ReadAttribute(document, attributes, "WEIGHTS_0", 4, range);
  // An absent attribute comes back empty and so fails the comparison of sizes.
  if (weights.size() != range.Count || !attributes.contains("JOINTS_0")) Refuse("a skinned mesh has no weights");
  const std::vector<std::uint32_t> joints = document.Integers(attributes.at("JOINTS_0"), 4);
  if (joints.size() != 4 * weights.size()) Refuse("JOINTS_0 is not given once for each vertex");
  // `ReadBones` has made `BindPoses` exactly as long as the list of bones.
  if (std::ranges::any_of(joints, [&mesh](std::uint32_t joint) { return joint >= mesh.BindPoses.size(); })) {
    Refuse("a vertex has a bone index out of range");
  }
  for (std::size_t i = 0; i < weights.size(); ++i) {
    // Bones past the fourth are left out, so the first four must make up the whole.
    const glm::vec4 weight = glm::max(weights[i], 0.0F);
    const float sum = weight.x + weight.y + weight.z + weight.w;
    // Weights of 0.5 and 0.3 become 0.625 and 0.375. A vertex without any weight follows its first
    // bone entirely, which also avoids dividing by zero.
    mesh.BoneWeights.push_back(sum == 0 ? glm::vec4(1, 0, 0, 0) : weight / sum);
    mesh.BoneIndices.emplace_back(joints[4 * i], joints[4 * i + 1], joints[4 * i + 2], joints[4 * i + 3]);
  }
}

void AppendBlendShape(Document& document, const Attributes& target, Range range, BlendShape& shape) {
  const std::vector<glm::vec4> positions = ReadAttribute(document, target, "POSITION", 3, range);
  const std::vector<glm::vec4> normals = ReadAttribute(document, target, "NORMAL", 3, range);
  for (std::size_t i = 0; i < std::max(positions.size(), normals.size()); ++i) {
    const glm::vec3 position = positions.empty() ? glm::vec3(0) : glm::vec3(positions[i]);
    const glm::vec3 normal = normals.empty() ? glm::vec3(0) : glm::vec3(normals[i]);
    // Only vertices that the shape moves or whose normal it changes are stored, so `Indices` has
    // to say which they are, counted over the whole mesh.
    if (position == glm::vec3(0) && normal == glm::vec3(0)) continue;
    shape.Indices.push_back(range.First + i);
    shape.DeltaVertices.push_back(position);
    shape.DeltaNormals.push_back(normal);
  }
}

Range AppendVertices(Document& document, const tinygltf::Primitive& primitive, Mesh& mesh) {
  const Attributes& attributes = primitive.attributes;
  if (!attributes.contains("POSITION")) Refuse("a primitive has no positions");
  const std::vector<glm::vec4> positions = document.Vectors(attributes.at("POSITION"), 3);
  // Must be taken before the positions are appended, since `First` is the number of vertices so
  // far.
  const Range range{static_cast<std::uint32_t>(mesh.Vertices.size()), static_cast<std::uint32_t>(positions.size())};

  Append(mesh.Vertices, positions, range, glm::vec3(0));
  Append(mesh.Normals, ReadAttribute(document, attributes, "NORMAL", 3, range), range, glm::vec3(0));
  Append(mesh.Uvs, ReadAttribute(document, attributes, "TEXCOORD_0", 2, range), range, glm::vec2(0));
  Append(mesh.Colors, ReadAttribute(document, attributes, "COLOR_0", 3, range), range, glm::vec4(1));
  // Bind poses exist only if the mesh is read with a skin that has joints. Otherwise joints and
  // weights are ignored.
  if (!mesh.BindPoses.empty()) AppendSkin(document, attributes, range, mesh);

  // The shapes were counted on the first primitive, and each target below is added to the shape of
  // the same number.
  if (primitive.targets.size() != mesh.BlendShapes.size()) Refuse("the primitives of a mesh differ in their targets");
  for (std::size_t i = 0; i < primitive.targets.size(); ++i) {
    AppendBlendShape(document, primitive.targets[i], range, mesh.BlendShapes[i]);
  }
  return range;
}

/// Points and lines give no triangles.
SubMesh ReadTriangles(Document& document, const tinygltf::Primitive& primitive, Range range) {
  std::vector<std::uint32_t> corners;
  if (primitive.indices == -1) {
    // No accessor is read here that would pay for these numbers.
    document.Spend(range.Count);
    corners.resize(range.Count);
    std::iota(corners.begin(), corners.end(), 0);
  } else {
    corners = document.Integers(primitive.indices, 1);
  }
  for (std::uint32_t& corner : corners) {
    // Checked before the shift, as an index too large for this primitive could otherwise land on a
    // vertex of another one.
    if (corner >= range.Count) Refuse("a triangle has a vertex index out of range");
    corner += range.First;
  }
  if (primitive.mode == TINYGLTF_MODE_TRIANGLES) return {std::move(corners)};

  std::vector<std::uint32_t> triangles;
  for (std::size_t i = 0; i + 2 < corners.size(); ++i) {
    if (primitive.mode == TINYGLTF_MODE_TRIANGLE_STRIP) {
      // Every second triangle of a strip runs the other way round, so two corners are swapped to
      // keep the facing. Corners 0 to 3 give 0, 1, 2 and then 1, 3, 2.
      triangles.insert(triangles.end(), {corners[i], corners[i + 1 + i % 2], corners[i + 2 - i % 2]});
    } else if (primitive.mode == TINYGLTF_MODE_TRIANGLE_FAN) {
      // Corners 0 to 3 give 1, 2, 0 and then 2, 3, 0.
      triangles.insert(triangles.end(), {corners[i + 1], corners[i + 2], corners[0]});
    }
  }
  // Even an empty sub-mesh is returned, which keeps the sub-meshes in step with the node's
  // materials.
  return {std::move(triangles)};
}

void ReadBones(Document& document, const tinygltf::Skin& skin, const std::vector<QString>& nodeNames, Mesh& mesh) {
  if (skin.joints.size() > kMaxBones) Refuse(QString("a skin has more than %1 bones").arg(kMaxBones));
  for (const int joint : skin.joints) mesh.BoneNames.push_back(At(nodeNames, joint, "node"));
  if (skin.inverseBindMatrices != -1) {
    mesh.BindPoses = document.Matrices(skin.inverseBindMatrices);
    if (mesh.BindPoses.size() < skin.joints.size()) Refuse("a skin has fewer bind poses than bones");
  }
  // Drops surplus matrices. A skin without any gets identity matrices, as glTF prescribes.
  mesh.BindPoses.resize(skin.joints.size(), glm::mat4(1));
}

/// Gives smooth normals to the vertices of primitives that came without any.
void CompleteNormals(Mesh& mesh) {
  // A copy, because recalculating replaces the normals. A zero normal marks a vertex that had
  // none, as `Append` fills gaps with zeros; the others get their given normal back.
  const std::vector<glm::vec3> given = mesh.Normals;
  if (!given.empty() && std::ranges::count(given, glm::vec3(0)) == 0) return;
  mesh.RecalculateNormals();
  for (std::size_t i = 0; i < given.size(); ++i) {
    if (given[i] != glm::vec3(0)) mesh.Normals[i] = given[i];
  }
}

}  // namespace

QStringList BlendShapeNames(const tinygltf::Mesh& source) {
  const QJsonArray given = ExtrasOf(source).value("targetNames").toArray();
  const qsizetype count = source.primitives.empty() ? 0 : std::ssize(source.primitives.front().targets);
  QStringList names;
  // A shape without a name in the extras is called by its number, such as "0". Clips use the same
  // function, so their tracks match the mesh's shapes.
  for (qsizetype i = 0; i < count; ++i) names.append(given.at(i).toString(QString::number(i)));
  return names;
}

Mesh ReadMesh(Document& document, const tinygltf::Mesh& source, const tinygltf::Skin* skin,
              const std::vector<QString>& nodeNames) {
  Mesh mesh;
  mesh.Name = QString::fromStdString(source.name);
  if (skin) ReadBones(document, *skin, nodeNames, mesh);
  for (const QString& name : BlendShapeNames(source)) mesh.BlendShapes.push_back({.Name = name});

  // Primitives with the same attributes and targets differ only in their triangles and share one
  // range, so their vertices are stored once.
  std::map<std::pair<Attributes, std::vector<Attributes>>, Range> ranges;
  for (const tinygltf::Primitive& primitive : source.primitives) {
    // Charged for each primitive, because one that shares its vertices and indices with others
    // takes few bytes in the file but still adds a sub-mesh.
    document.Spend(16 * (1 + primitive.targets.size()));
    const auto [shared, isNew] = ranges.try_emplace({primitive.attributes, primitive.targets});
    if (isNew) shared->second = AppendVertices(document, primitive, mesh);
    mesh.SubMeshes.push_back(ReadTriangles(document, primitive, shared->second));
  }
  mesh.Validate();
  CompleteNormals(mesh);
  mesh.RecalculateBounds();
  return mesh;
}

}  // namespace Kivos::Engine::Gltf
