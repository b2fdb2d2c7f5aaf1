/*
 * Writes an engine model as a binary glTF file. One pass over the nodes writes each with its mesh,
 * skin and materials and hangs it under its parent or the scene; clips and the animator follow.
 * Data goes into the shared buffer object before the JSON that refers to it, so an item can be
 * built around the index it was just given. What glTF has no member for, such as shader
 * properties, shape names and looping, goes into extras.
 */
#include "pack/output/gltf_writer.h"

#include <algorithm>

#include <glm/gtc/type_ptr.hpp>

#include "pack/output/gltf_buffer.h"
#include "pack/output/png.h"
#include "platform/error.h"

namespace Kivos::Pack {
namespace {

using Json = GltfBuffer::Json;
using Component = GltfBuffer::Component;
using Target = GltfBuffer::Target;

template <glm::length_t Length>
Json ArrayOf(glm::vec<Length, float> vector) {
  return std::vector<float>(glm::value_ptr(vector), glm::value_ptr(vector) + Length);
}

// Maps 0 to 1 onto the full 16-bit range, so 0.25 becomes 16384. Values outside are clamped first,
// since they would wrap round in the conversion.
glm::u16vec4 Quantise(glm::vec4 value) {
  return {glm::round(glm::clamp(value, 0.0F, 1.0F) * 65535.0F)};
}

/// The rounded weights still sum to exactly one: the largest takes up the difference.
glm::u16vec4 QuantiseWeights(glm::vec4 weights) {
  glm::u16vec4 rounded = Quantise(weights / (weights.x + weights.y + weights.z + weights.w));
  // Two weights of 0.5 both round up to 32768, which is 1 too many, so the first of them drops to
  // 32767. A negative excess is added in the same way.
  const int excess = rounded.x + rounded.y + rounded.z + rounded.w - 65535;
  *std::max_element(glm::value_ptr(rounded), glm::value_ptr(rounded) + 4) -= excess;
  return rounded;
}

template <class Source, class Convert>
auto Converted(const std::vector<Source>& source, Convert convert) {
  // The call inside decltype is not evaluated, so an empty source is fine and gives an empty
  // result.
  std::vector<decltype(convert(source.front()))> result(source.size());
  std::ranges::transform(source, result.begin(), convert);
  return result;
}

/// Writes one model as a glTF document and its binary buffer.
class ModelWriter {
 public:
  explicit ModelWriter(const Engine::Model& model) : model_(model) {}

  // Meant for one call per writer, as the output keeps what each call adds.
  QByteArray Write() {
    Json roots = Json::array();
    for (const Engine::ModelNode& node : model_.Nodes) {
      // Nodes are written in the model's order, so an index in the model is also the index in the
      // file. A parent must stand before its children, or the lookup of it below throws.
      const int index = out_.Add("nodes", NodeOf(node));
      (node.Parent < 0 ? roots : out_.Document["nodes"].at(node.Parent)["children"]).push_back(index);
    }
    // The format allows no empty list of scene nodes, so a model without roots gets no scene.
    if (!roots.empty()) out_.Document["scene"] = out_.Add("scenes", {{"nodes", roots}});
    for (const auto& clip : model_.Clips) out_.Add("animations", AnimationOf(*clip));
    if (model_.Controller) out_.Document["extras"]["animator"] = Json::parse(model_.Controller->ToJson().toStdString());
    return out_.ToBinaryFile();
  }

 private:
  int NodeIndex(const QString& name) const {
    const Engine::ModelNode* node = model_.FindNode(name);
    if (node == nullptr) throw Error("The model has no node \"" + name + '"');
    // The node lies in the model's own list, so its distance from the start is its index.
    return static_cast<int>(node - model_.Nodes.data());
  }

  // Members at their defaults are left out, as readers assume the same ones.
  Json NodeOf(const Engine::ModelNode& node) {
    Json json = {{"name", node.Name.toStdString()}};
    if (node.Position != glm::vec3(0)) json["translation"] = ArrayOf(node.Position);
    // The format puts w last, while glm's constructor takes it first.
    if (const glm::quat q = node.Rotation; q != glm::quat(1, 0, 0, 0)) json["rotation"] = {q.x, q.y, q.z, q.w};
    if (node.Scale != glm::vec3(1)) json["scale"] = ArrayOf(node.Scale);
    if (!node.Mesh) return json;

    node.Mesh->Validate();
    json["mesh"] = out_.Add("meshes", MeshOf(node));
    if (node.Mesh->IsSkinned()) {
      // Bones are looked up by name in the model, not in the output, so a skinned node may come
      // before its bones. A bone that is not there throws.
      const auto joints = Converted(node.Mesh->BoneNames, [this](const QString& bone) { return NodeIndex(bone); });
      const int bindPoses = out_.AddAccessor(node.Mesh->BindPoses, "MAT4", Component::Float, Target::None);
      json["skin"] = out_.Add("skins", {{"joints", joints}, {"inverseBindMatrices", bindPoses}});
    }
    return json;
  }

  Json AttributesOf(const Engine::Mesh& mesh) {
    const Json normalized = {{"normalized", true}};
    Json attributes = {{"POSITION", out_.AddPositions(mesh.Vertices)}};
    if (!mesh.Normals.empty()) {
      // A normal of no length cannot be normalised without dividing by zero, so it points up
      // instead.
      const auto unit = [](glm::vec3 normal) {
        return glm::length(normal) > 1e-12F ? glm::normalize(normal) : glm::vec3(0, 1, 0);
      };
      attributes["NORMAL"] =
          out_.AddAccessor(Converted(mesh.Normals, unit), "VEC3", Component::Float, Target::Vertices);
    }
    if (!mesh.Uvs.empty())
      attributes["TEXCOORD_0"] = out_.AddAccessor(mesh.Uvs, "VEC2", Component::Float, Target::Vertices);
    if (!mesh.Colors.empty()) {
      attributes["COLOR_0"] = out_.AddAccessor(Converted(mesh.Colors, Quantise), "VEC4", Component::UnsignedShort,
                                               Target::Vertices, normalized);
    }
    if (mesh.IsSkinned()) {
      // The joints depend on the rounded weights, not the given ones: a weight of 0.000005 rounds
      // to 0, and its joint must then become 0 too.
      const auto weights = Converted(mesh.BoneWeights, QuantiseWeights);
      std::vector<glm::u8vec4> joints;
      for (std::size_t i = 0; i < weights.size(); ++i) {
        // The format wants joint 0 wherever the weight is 0.
        joints.emplace_back(mesh.BoneIndices[i] * glm::min(weights[i], glm::u16vec4(1)));
      }
      attributes["JOINTS_0"] = out_.AddAccessor(joints, "VEC4", Component::UnsignedByte, Target::Vertices);
      attributes["WEIGHTS_0"] =
          out_.AddAccessor(weights, "VEC4", Component::UnsignedShort, Target::Vertices, normalized);
    }
    return attributes;
  }

  Json MeshOf(const Engine::ModelNode& node) {
    const Engine::Mesh& mesh = *node.Mesh;
    Json json = {{"name", mesh.Name.toStdString()}};
    // The vertex data and shapes are written once, and each submesh copies only the indices of
    // their accessors. This also gives all primitives the same targets in the same order, as the
    // format demands.
    Json shared = {{"attributes", AttributesOf(mesh)}};
    for (const Engine::BlendShape& shape : mesh.BlendShapes) {
      Json target = {{"POSITION", out_.AddSparse(mesh.Vertices.size(), shape.Indices, shape.DeltaVertices)}};
      if (!mesh.Normals.empty())
        target["NORMAL"] = out_.AddSparse(mesh.Vertices.size(), shape.Indices, shape.DeltaNormals);
      shared["targets"].push_back(std::move(target));
      // Names must be added in step with the targets, since only the position links the two.
      json["extras"]["targetNames"].push_back(shape.Name.toStdString());
    }
    // The engine counts blend weights to 100 and the format to 1, so 50 becomes 0.5.
    for (const float weight : node.BlendShapeWeights) json["weights"].push_back(weight / 100);
    for (std::size_t i = 0; i < mesh.SubMeshes.size(); ++i) {
      Json primitive = shared;
      primitive["indices"] = out_.AddIndices(mesh.SubMeshes[i].Triangles, mesh.Vertices.size());
      // Submeshes beyond the end of the material list go without one.
      if (i < node.Materials.size()) primitive["material"] = out_.Add("materials", MaterialOf(*node.Materials[i]));
      json["primitives"].push_back(std::move(primitive));
    }
    return json;
  }

  Json MaterialOf(const Engine::Material& material) {
    Json properties = Json::object();
    // Numbers are written as floats and vectors as arrays. Textures are passed over here; the main
    // one is embedded as an image further down.
    for (const auto& [name, value] : material.Properties()) {
      if (std::holds_alternative<float>(value) || std::holds_alternative<int>(value)) {
        properties[name.toStdString()] = material.GetFloat(name);
      } else if (!std::holds_alternative<std::shared_ptr<const Engine::Texture>>(value)) {
        properties[name.toStdString()] = ArrayOf(material.GetVector(name));
      }
    }
    // The standard members are for modelling tools; Kivos goes by the extras.
    Json surface = {{"metallicFactor", material.GetFloat("_Metallic")},
                    {"roughnessFactor", 1 - material.GetFloat("_Smoothness")}};
    // The format wants this factor in linear light, while the extras keep the value as the
    // material gives it.
    if (properties.contains("_BaseColor"))
      surface["baseColorFactor"] = ArrayOf(material.GetColor("_BaseColor").Linear());
    if (const auto texture = material.MainTexture()) {
      const int image =
          out_.Add("images", {{"bufferView", out_.AddView(EncodePng(texture->Image()))}, {"mimeType", "image/png"}});
      // The texture's wrap mode is the index into this table, so the order must follow that
      // enumeration. A mode past the end throws.
      constexpr std::array kWrapModes = {10497, 33071, 33648};
      const int wrap = kWrapModes.at(static_cast<int>(texture->Wrap()));
      const int sampler = out_.Add("samplers", {{"wrapS", wrap}, {"wrapT", wrap}});
      surface["baseColorTexture"]["index"] = out_.Add("textures", {{"source", image}, {"sampler", sampler}});
    }
    return {{"name", material.Name().toStdString()},
            {"pbrMetallicRoughness", surface},
            {"doubleSided", material.GetInt("_DoubleSided") != 0},
            {"extras", {{"shader", material.ShaderName().toStdString()}, {"properties", properties}}}};
  }

  // A blend shape track names a shape, other tracks a node. In glTF a weights channel drives all
  // shapes of a mesh at once, so one value per key suits only a mesh with a single shape. The
  // first node that fits is taken.
  int NodeMovedBy(const Engine::AnimationTrack& track) const {
    if (track.Property != Engine::TrackProperty::BlendShapeWeight) return NodeIndex(track.Target);
    for (const Engine::ModelNode& node : model_.Nodes) {
      if (node.Mesh && node.Mesh->BlendShapes.size() == 1 && node.Mesh->BlendShapes[0].Name == track.Target)
        return NodeIndex(node.Name);
    }
    throw Error("No node has \"" + track.Target + "\" as its only blend shape");
  }

  // Keys are stored as four floats whatever they mean: rotations use all four, blend weights only
  // x, scaled from 100 to 1, and the rest drop w.
  int ValuesOf(const Engine::AnimationTrack& track) {
    if (track.Property == Engine::TrackProperty::Rotation)
      return out_.AddAccessor(track.Values, "VEC4", Component::Float, Target::None);
    if (track.Property == Engine::TrackProperty::BlendShapeWeight) {
      return out_.AddAccessor(Converted(track.Values, [](glm::vec4 value) { return value.x / 100; }), "SCALAR",
                              Component::Float, Target::None);
    }
    return out_.AddAccessor(Converted(track.Values, [](glm::vec4 value) { return glm::vec3(value); }), "VEC3",
                            Component::Float, Target::None);
  }

  Json AnimationOf(const Engine::AnimationClip& clip) {
    // Both tables are indexed by the engine's enumerations and must keep their order.
    constexpr std::array kPaths = {"translation", "rotation", "scale", "weights"};
    constexpr std::array kInterpolations = {"LINEAR", "STEP", "CUBICSPLINE"};
    clip.Validate();
    // An animation without channels is not valid glTF.
    if (clip.Tracks.empty()) throw Error("The clip \"" + clip.Name + "\" moves nothing");

    Json json = {{"name", clip.Name.toStdString()}, {"channels", Json::array()}, {"samplers", Json::array()}};
    for (const Engine::AnimationTrack& track : clip.Tracks) {
      // The format requires bounds on key times. Taking the first and last relies on the times
      // ascending.
      const Json span = {{"min", Json::array({track.Times.front()})}, {"max", Json::array({track.Times.back()})}};
      // The size is read before this track's sampler is added below, so it is the index that the
      // sampler will get: 0 for the first track.
      json["channels"].push_back(
          {{"sampler", json["samplers"].size()},
           {"target", {{"node", NodeMovedBy(track)}, {"path", kPaths.at(static_cast<int>(track.Property))}}}});
      json["samplers"].push_back(
          {{"input", out_.AddAccessor(track.Times, "SCALAR", Component::Float, Target::None, span)},
           {"output", ValuesOf(track)},
           {"interpolation", kInterpolations.at(static_cast<int>(track.Mode))}});
    }
    if (clip.IsLooping) json["extras"]["loop"] = true;
    return json;
  }

  // Held by reference, so the model must outlive the writer.
  const Engine::Model& model_;
  GltfBuffer out_;
};

}  // namespace

QByteArray WriteGltf(const Engine::Model& model) {
  return ModelWriter(model).Write();
}

}  // namespace Kivos::Pack
