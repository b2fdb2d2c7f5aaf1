#pragma once

#include <QByteArray>
#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

namespace Kivos::Pack {

/// A glTF document with its one binary buffer, and the accessors into it.
class GltfBuffer {
 public:
  using Json = nlohmann::ordered_json;
  enum class Component { UnsignedByte = 5121, UnsignedShort = 5123, UnsignedInt = 5125, Float = 5126 };
  enum class Target { None = 0, Vertices = 34962, Indices = 34963 };

  Json Document = {{"asset", {{"version", "2.0"}, {"generator", "kivos-pack"}}}};

  /// Appends to one of the document's top-level arrays, and gives the index.
  int Add(const char* array, Json item);
  int AddView(QByteArrayView bytes, Target target = Target::None);

  /// `type` is glTF's: "SCALAR", "VEC3"... `more` holds further members of the accessor.
  template <class Element>
  int AddAccessor(const std::vector<Element>& elements, const char* type, Component component, Target target,
                  Json more = Json::object()) {
    more["bufferView"] = AddView(BytesOf(elements), target);
    more["componentType"] = component;
    more["count"] = elements.size();
    more["type"] = type;
    return Add("accessors", std::move(more));
  }

  int AddPositions(const std::vector<glm::vec3>& positions);
  int AddIndices(const std::vector<std::uint32_t>& indices, std::size_t vertexCount);
  /// An accessor of `count` vectors that are zero but for `values` at `indices`.
  int AddSparse(std::size_t count, const std::vector<std::uint32_t>& indices, const std::vector<glm::vec3>& values);

  QByteArray ToBinaryFile() const;

 private:
  template <class Element>
  static QByteArrayView BytesOf(const std::vector<Element>& elements) {
    const auto bytes = std::as_bytes(std::span(elements));
    return {bytes.data(), std::ssize(bytes)};
  }

  QByteArray binary_;
};

}  // namespace Kivos::Pack
