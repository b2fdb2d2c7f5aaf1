/*
 * Turns a parsed glTF document into a `Model` of plain data. `LoadGltf` first settles a unique
 * name for each node, then reads the nodes with their poses, meshes and materials, then the clips,
 * and last the controller, which is given the finished clips. One list of names serves nodes,
 * bones and clips, since they find each other by name. That list is indexed by the file's node
 * numbers, whereas `ModelNode::Parent` counts in the parents-first order, so the two must not be
 * mixed.
 */
#include "engine/gltf/model.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include <glm/gtc/type_ptr.hpp>

#include "engine/gltf/readers.h"
#include "platform/error.h"

namespace Kivos::Engine {
namespace {

using Gltf::At;
using Gltf::Document;
using Gltf::Refuse;

constexpr int kMostNodeDepth = 256;  // Scene objects are walked by recursion.

std::vector<float> Numbers(const std::vector<double>& given) {
  // The limit also keeps the narrowing to float well inside float's range.
  if (std::ranges::any_of(given, [](double number) { return std::abs(number) > 1e9; })) Refuse("a number is too large");
  return {given.begin(), given.end()};
}

/// Skins and clips find nodes by name, so no two may share one. Bones have first claim to theirs.
std::vector<QString> UniqueNodeNames(const Document& document) {
  std::vector<int> order;
  for (const tinygltf::Skin& skin : document->skins) order.insert(order.end(), skin.joints.begin(), skin.joints.end());
  for (int node = 0; node < std::ssize(document->nodes); ++node) order.push_back(node);

  std::vector<QString> names(document->nodes.size());
  std::set<QString> taken;
  // If nodes 0 and 2 are both called "Arm" and neither is a bone, node 0 keeps the name and node 2
  // becomes "Arm.2". A nameless node 3 becomes ".3".
  for (const int node : order) {
    QString name = QString::fromStdString(At(document->nodes, node, "node").name);
    // A bone turns up again in the list of all nodes, and perhaps in another skin; it keeps its
    // first name.
    if (!names[node].isEmpty()) continue;
    while (name.isEmpty() || !taken.insert(name).second) name += QString(".%1").arg(node);
    names[node] = name;
  }
  return names;
}

/// The file's nodes, parents first, each with the place of its parent in that order.
struct PlacedNode {
  int Source;
  int Parent;
  int Depth;
};

// Walks the trees depth first with a stack of its own, so deep nesting is met by the check on
// `Depth` and not by the call stack.
std::vector<PlacedNode> ParentsFirst(const Document& document) {
  std::set<int> children;
  for (const tinygltf::Node& node : document->nodes) {
    for (const int child : node.children) {
      At(document->nodes, child, "node");
      // This also catches a child listed twice by one parent. With at most one parent each, no
      // node is placed twice and the walk below must end.
      if (!children.insert(child).second) Refuse("a node has two parents");
    }
  }
  std::vector<PlacedNode> placed;
  std::vector<PlacedNode> waiting;
  // Roots, and children further down, are pushed in reverse, so that they are popped in the file's
  // order.
  for (int node = static_cast<int>(document->nodes.size()) - 1; node >= 0; --node) {
    if (!children.contains(node)) waiting.push_back({node, -1, 0});
  }
  while (!waiting.empty()) {
    const PlacedNode next = placed.emplace_back(waiting.back());
    waiting.pop_back();
    if (next.Depth > kMostNodeDepth) Refuse("its nodes are nested too deeply");
    const std::vector<int>& below = document->nodes[next.Source].children;
    for (auto child = below.rbegin(); child != below.rend(); ++child) {
      // The parent is the node just placed, hence the last place in `placed`.
      waiting.push_back({*child, static_cast<int>(placed.size()) - 1, next.Depth + 1});
    }
  }
  // Nodes in a cycle all have a parent, so none of them is a root and the walk never reaches them.
  // The count then falls short.
  if (placed.size() != document->nodes.size()) Refuse("a node is its own ancestor");
  return placed;
}

// Parts that the file leaves out keep the defaults of `ModelNode`. A matrix, if there is one,
// replaces position and scale, and the rotation where it can be worked out.
void ReadPose(const tinygltf::Node& source, ModelNode& node) {
  if (source.translation.size() == 3) node.Position = glm::make_vec3(Numbers(source.translation).data());
  if (source.rotation.size() == 4) node.Rotation = AsRotation(glm::make_vec4(Numbers(source.rotation).data()));
  if (source.scale.size() == 3) node.Scale = glm::make_vec3(Numbers(source.scale).data());
  if (source.matrix.size() != 16) return;

  const glm::mat4 matrix = glm::make_mat4(Numbers(source.matrix).data());
  glm::mat3 axes(matrix);
  node.Position = matrix[3];
  node.Scale = {glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
  const float volume = glm::determinant(axes);
  // Lengths lose the sign of a mirrored matrix, so it is put on x before the axes are divided. A
  // matrix that flips only z gets the scale (-1, 1, 1) and half a turn about y.
  if (volume < 0) node.Scale.x *= -1;
  // A flattened or overflowing matrix has no usable rotation; dividing by its scale could give
  // NaN.
  if (!std::isnormal(volume) || !std::isnormal(node.Scale.x * node.Scale.y * node.Scale.z)) return;
  for (int axis = 0; axis < 3; ++axis) axes[axis] /= node.Scale[axis];
  node.Rotation = glm::normalize(glm::quat_cast(axes));
}

std::vector<ModelNode> ReadNodes(Document& document, const std::vector<QString>& names) {
  const std::vector<std::shared_ptr<Material>> materials = Gltf::ReadMaterials(document);
  std::map<std::pair<int, int>, std::shared_ptr<Mesh>> meshes;
  std::vector<ModelNode> nodes;
  for (const PlacedNode& placed : ParentsFirst(document)) {
    const tinygltf::Node& source = document->nodes[placed.Source];
    ModelNode& node = nodes.emplace_back(ModelNode{.Name = names[placed.Source], .Parent = placed.Parent});
    ReadPose(source, node);
    if (source.mesh == -1) continue;

    const tinygltf::Mesh& shape = At(document->meshes, source.mesh, "mesh");
    const tinygltf::Skin* skin = source.skin == -1 ? nullptr : &At(document->skins, source.skin, "skin");
    // Keyed by skin as well, because a mesh carries the names and bind poses of its bones. Nodes
    // with the same pair share one mesh.
    std::shared_ptr<Mesh>& mesh = meshes[{source.mesh, source.skin}];
    if (!mesh) mesh = std::make_shared<Mesh>(Gltf::ReadMesh(document, shape, skin, names));
    node.Mesh = mesh;

    // Charged for each node, as many nodes may refer to one mesh and each gets its own lists.
    document.Spend(4 * shape.primitives.size() + shape.weights.size());
    for (const tinygltf::Primitive& primitive : shape.primitives) {
      if (primitive.material != -1) At(document->materials, primitive.material, "material");
      // `ReadMaterials` puts a default material after those of the file, so `back` exists even if
      // the file has none.
      node.Materials.push_back(primitive.material == -1 ? materials.back() : materials[primitive.material]);
    }
    // A node's own weights take precedence over its mesh's. They are cut to the number of shapes
    // and scaled, so 0.25 becomes 25.
    std::vector<float> weights = Numbers(source.weights.empty() ? shape.weights : source.weights);
    weights.resize(std::min(weights.size(), mesh->BlendShapes.size()));
    for (float& weight : weights) weight *= 100;
    if (std::ranges::count(weights, 0.0F) != std::ssize(weights)) node.BlendShapeWeights = std::move(weights);
  }
  return nodes;
}

}  // namespace

// The pointer leads into `Nodes` and is good only until that vector changes.
const ModelNode* Model::FindNode(const QString& name) const {
  const auto found = std::ranges::find(Nodes, name, &ModelNode::Name);
  return found == Nodes.end() ? nullptr : &*found;
}

Model LoadGltf(const QByteArray& bytes) {
  Document document(bytes);
  const std::vector<QString> names = UniqueNodeNames(document);
  Model model{.Nodes = ReadNodes(document, names)};
  for (const tinygltf::Animation& animation : document->animations) {
    model.Clips.push_back(std::make_shared<AnimationClip>(Gltf::ReadClip(document, animation, names)));
  }
  if (const QJsonValue animator = document.Extras().value("animator"); animator.isObject()) {
    const QByteArray json = QJsonDocument(animator.toObject()).toJson(QJsonDocument::Compact);
    model.Controller = std::make_shared<AnimatorController>(AnimatorController::FromJson(json, model.Clips));
  }
  return model;
}

std::shared_ptr<AnimationClip> ContentType<AnimationClip>::Decode(const BundleContents& contents) {
  const Model model = LoadGltf(contents.Bytes);
  if (model.Clips.empty()) throw Error("its file holds no animation");
  // The model holds its clips as const, so the caller gets a copy that it may change.
  return std::make_shared<AnimationClip>(*model.Clips.front());
}

}  // namespace Kivos::Engine
