/*
 * Parses a binary glTF file straight from its bytes and throws at the first rule that does not
 * hold. The constructor of the checker takes the container apart into JSON and a binary chunk, and
 * the checks then walk the nodes, scenes and animations, following indices to accessors. Numbers
 * of every component type become rows of doubles, one row to an element, so that the checks share
 * one form. GltfFaults turns the exception into its message, so a list holds one fault at most.
 */
#include "gltf_rules.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <set>

#include <nlohmann/json.hpp>

namespace Kivos::Testing {
namespace {

using nlohmann::json;
using Rows = std::vector<std::vector<double>>;

// Component types as glTF numbers them; the three integer ones are unsigned. ReadView looks up
// others in a map without them, which throws and so counts as a fault.
constexpr int kByte = 5121, kShort = 5123, kInt = 5125, kFloat = 5126;

void Require(bool holds, const std::string& rule) {
  if (!holds) throw std::runtime_error(rule);
}

double LengthOf(const std::vector<double>& row) {
  return std::sqrt(std::inner_product(row.begin(), row.end(), row.begin(), 0.0));
}

class Checker {
 public:
  // The header takes 12 bytes and each chunk starts with 8 more, its length and its type. So the
  // JSON's length is at 12, its type at 16 and its text at 20.
  explicit Checker(const QByteArray& file) {
    // Checks the range before it reads, so a file too short for its own header ends in a fault
    // instead of a read past the end.
    const auto word = [&](qsizetype at) -> qsizetype {
      Require(at + 4 <= file.size(), "the file is cut short");
      return qFromLittleEndian<quint32>(file.constData() + at);
    };
    Require(file.startsWith("glTF") && word(4) == 2 && word(8) == file.size(), "the header gives version and length");
    Require(file.mid(16, 4) == "JSON" && word(12) % 4 == 0 && file.size() % 4 == 0, "chunks are aligned");
    root_ = json::parse(file.mid(20, word(12)).toStdString());
    Require(root_.at("asset").at("version") == "2.0", "the asset's version is 2.0");
    // glTF allows no empty arrays at the top level: a writer with no animations has to leave the
    // key out.
    for (const auto& [name, value] : root_.items()) Require(!value.empty(), name + " is not empty");
    // A file without buffers may end after its JSON. The binary data then stays empty, and an
    // accessor that names a view fails the range check in ReadView.
    if (!root_.contains("buffers")) return;
    const qsizetype chunk = 20 + word(12);
    // The type is "BIN" and a zero byte, so the length 4 is passed to keep that byte in the
    // comparison.
    Require(file.mid(chunk + 4, 4) == QByteArray("BIN\0", 4) && chunk + 8 + word(chunk) == file.size(),
            "the binary chunk ends the file");
    // The chunk may be longer than the buffer, because chunks are padded to a multiple of 4 bytes.
    Require(root_["buffers"][0].at("byteLength") <= word(chunk), "the buffer fits its chunk");
    binary_ = file.mid(chunk + 8);
  }

  void CheckAll() const {
    // Gathers the children of all nodes before the scenes are checked, since a scene may list only
    // nodes that are nobody's child. A second insertion of the same child means two parents.
    std::set<int> children;
    for (const json& node : List("nodes")) {
      for (const int child : node.value("children", json::array()))
        Require(children.insert(child).second, "a node has one parent");
      if (node.contains("mesh")) CheckMesh(node);
    }
    for (const json& scene : List("scenes")) {
      for (const int node : scene.at("nodes")) Require(!children.contains(node), "a scene lists roots");
    }
    for (const json& animation : List("animations")) CheckAnimation(animation);
  }

 private:
  // Gives an empty array for a missing key, so that loops over optional parts do nothing.
  json List(const char* name) const { return root_.value(name, json::array()); }
  const json& Item(const char* name, const json& index) const { return root_.at(name).at(index.get<std::size_t>()); }

  // Reads `count` elements of `width` numbers. Integers keep their raw values and are not scaled
  // to 0..1, which CheckSkin relies on.
  Rows ReadView(const json& viewIndex, int component, std::size_t count, std::size_t width) const {
    const json& view = Item("bufferViews", viewIndex);
    const std::size_t size = std::map<int, std::size_t>{{kByte, 1}, {kShort, 2}, {kInt, 4}, {kFloat, 4}}.at(component);
    const std::size_t offset = view.value("byteOffset", 0U);
    const std::size_t length = view.at("byteLength");
    // Three positions of three floats, for example, need 3 * 3 * 4 = 36 bytes in the view. This
    // has to hold before the loop below, which moves its pointer without further checks.
    Require(count > 0 && offset % size == 0 && count * width * size <= length &&
                offset + length <= std::size_t(binary_.size()),
            "an accessor lies within its view");
    Rows rows(count, std::vector<double>(width));
    const char* at = binary_.constData() + offset;
    for (auto& row : rows) {
      for (double& value : row) {
        if (component == kFloat) value = qFromLittleEndian<float>(at);
        if (component == kInt) value = qFromLittleEndian<quint32>(at);
        if (component == kShort) value = qFromLittleEndian<quint16>(at);
        if (component == kByte) value = static_cast<quint8>(*at);
        Require(std::isfinite(value), "numbers are finite");
        at += size;
      }
    }
    return rows;
  }

  // With `needsBounds`, the accessor must also state its min and max, as glTF demands of positions
  // and key times.
  Rows Read(const json& index, bool needsBounds = false) const {
    const json& accessor = Item("accessors", index);
    const std::size_t count = accessor.at("count");
    const std::size_t width =
        std::map<std::string, std::size_t>{{"SCALAR", 1}, {"VEC2", 2}, {"VEC3", 3}, {"VEC4", 4}, {"MAT4", 16}}.at(
            accessor.at("type"));
    // Rows start as zeros, which is what an accessor without a view means. Sparse values then
    // replace single rows, as for a morph that moves few vertices.
    Rows rows(count, std::vector<double>(width));
    if (accessor.contains("bufferView"))
      rows = ReadView(accessor["bufferView"], accessor.at("componentType"), count, width);
    if (accessor.contains("sparse")) {
      const json& sparse = accessor["sparse"];
      const Rows places =
          ReadView(sparse.at("indices").at("bufferView"), sparse["indices"].at("componentType"), sparse.at("count"), 1);
      const Rows values =
          ReadView(sparse.at("values").at("bufferView"), accessor.at("componentType"), places.size(), width);
      // Looks for a neighbour that is equal or smaller, so a repeated index fails too. An index
      // past the end makes `rows.at` throw below.
      Require(std::ranges::adjacent_find(places, std::greater_equal()) == places.end(), "sparse indices ascend");
      for (std::size_t i = 0; i < places.size(); ++i) rows.at(std::size_t(places[i][0])) = values[i];
    }
    for (std::size_t axis = 0; needsBounds && axis < width; ++axis) {
      const auto [low, high] = std::ranges::minmax_element(rows, {}, [axis](const auto& row) { return row[axis]; });
      Require(accessor.at("min").at(axis) == (*low)[axis] && accessor.at("max").at(axis) == (*high)[axis],
              "min and max are exact");
    }
    return rows;
  }

  void CheckMesh(const json& node) const {
    for (const json& primitive : Item("meshes", node["mesh"]).at("primitives")) {
      const json& attributes = primitive.at("attributes");
      const std::size_t vertices = Read(attributes.at("POSITION"), true).size();
      for (const auto& [name, index] : attributes.items()) {
        const Rows rows = Read(index);
        // Attributes are parallel arrays: row i of each belongs to vertex i.
        Require(rows.size() == vertices, name + " has a value for each vertex");
        for (const auto& row : rows)
          Require(name != "NORMAL" || std::abs(LengthOf(row) - 1) < 5e-4, "normals have unit length");
      }
      // The largest index is compared with the vertex count, so with 3 vertices the indices 0 to 2
      // pass and 3 fails.
      const Rows indices = Read(primitive.at("indices"));
      Require(indices.size() % 3 == 0 && std::ranges::max(indices)[0] < double(vertices),
              "indices make triangles of existing vertices");
      for (const json& target : primitive.value("targets", json::array())) {
        Require(Read(target.at("POSITION"), true).size() == vertices, "a morph target has a value for each vertex");
      }
      if (primitive.contains("material")) {
        const bool textured =
            Item("materials", primitive["material"]).at("pbrMetallicRoughness").contains("baseColorTexture");
        Require(!textured || attributes.contains("TEXCOORD_0"), "a textured mesh has UVs");
      }
      Require(node.contains("skin") == attributes.contains("JOINTS_0"), "joints and a skin come together");
      if (node.contains("skin"))
        CheckSkin(Item("skins", node["skin"]), Read(attributes["JOINTS_0"]), Read(attributes.at("WEIGHTS_0")));
    }
  }

  void CheckSkin(const json& skin, const Rows& joints, const Rows& weights) const {
    const std::size_t bones = skin.at("joints").size();
    Require(Read(skin.at("inverseBindMatrices")).size() == bones, "each joint has a bind matrix");
    for (std::size_t i = 0; i < joints.size(); ++i) {
      // Weights are expected as unsigned shorts, where 65535 stands for one. Two equal halves must
      // therefore be rounded as a pair, such as 32768 and 32767; 32768 twice would fail. Whole
      // numbers of this size add up exactly in doubles.
      Require(std::reduce(weights[i].begin(), weights[i].end()) == 65535, "weights sum to one");
      for (std::size_t k = 0; k < 4; ++k) {
        Require(joints[i][k] < double(bones) && (weights[i][k] > 0 || joints[i][k] == 0),
                "joints exist, and unused ones are 0");
        for (std::size_t other = 0; other < k; ++other) {
          // Unused slots all name joint 0, so a repeated joint counts only where both slots carry
          // weight.
          Require(joints[i][k] != joints[i][other] || weights[i][k] == 0 || weights[i][other] == 0,
                  "a vertex names a joint once");
        }
      }
    }
  }

  void CheckAnimation(const json& animation) const {
    std::set<json> targets;
    Require(!animation.at("channels").empty(), "an animation has channels");
    for (const json& channel : animation["channels"]) {
      Require(targets.insert(channel.at("target")).second, "channels have distinct targets");
      Require(channel["target"].at("node") < root_.at("nodes").size(), "a channel's node exists");
      const json& sampler = animation.at("samplers").at(channel.at("sampler").get<std::size_t>());
      const Rows times = Read(sampler.at("input"), true);
      const Rows values = Read(sampler.at("output"));
      Require(times[0][0] >= 0 && std::ranges::adjacent_find(times, std::greater_equal()) == times.end(),
              "times ascend");
      // A cubic spline stores an in-tangent, a value and an out-tangent for each key.
      const std::size_t perKey = sampler.value("interpolation", "") == "CUBICSPLINE" ? 3 : 1;
      Require(values.size() == times.size() * perKey, "each key has its values");
      // Tangents need not have unit length, so only the values are checked: rows 1, 4, 7 of a
      // spline, and every row otherwise.
      for (std::size_t i = perKey / 2; channel["target"].at("path") == "rotation" && i < values.size(); i += perKey) {
        Require(std::abs(LengthOf(values[i]) - 1) < 5e-4, "rotations have unit length");
      }
    }
  }

  json root_;
  QByteArray binary_;
};

}  // namespace

std::vector<std::string> GltfFaults(const QByteArray& file) {
  // Missing keys and wrong types make the JSON library throw as well, so a malformed file is
  // reported like a broken rule.
  try {
    Checker(file).CheckAll();
    return {};
  } catch (const std::exception& error) {
    return {error.what()};
  }
}

}  // namespace Kivos::Testing
