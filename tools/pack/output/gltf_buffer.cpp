/*
 * Collects glTF items in a JSON document and their raw data in one byte array, then joins the two
 * into a single binary file. Data goes in through views, accessors describe the views, and each
 * call returns the index by which later items refer to the new one. Those indices hold because
 * items are appended and not moved.
 */
#include "pack/output/gltf_buffer.h"

#include <QtEndian>
#include <map>

#include <glm/common.hpp>

namespace Kivos::Pack {
namespace {

void PadToWords(QByteArray& bytes, char filler) {
  while (bytes.size() % 4 != 0) bytes.append(filler);
}

// Both corners grow from the start point, so it must be one that belongs in the box.
GltfBuffer::Json BoundsOf(const std::vector<glm::vec3>& points, glm::vec3 start) {
  glm::vec3 low = start;
  glm::vec3 high = start;
  for (const glm::vec3 point : points) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  return {{"min", {low.x, low.y, low.z}}, {"max", {high.x, high.y, high.z}}};
}

}  // namespace

int GltfBuffer::Add(const char* array, Json item) {
  Json& items = Document[array];
  items.push_back(std::move(item));
  return static_cast<int>(items.size()) - 1;
}

// The offset is read before the bytes go in, and the length leaves out the padding: after 10 bytes
// at 0, the next view starts at 12.
int GltfBuffer::AddView(QByteArrayView bytes, Target target) {
  Json view = {{"buffer", 0}, {"byteOffset", binary_.size()}, {"byteLength", bytes.size()}};
  if (target != Target::None) view["target"] = target;
  binary_.append(bytes);
  PadToWords(binary_, '\0');
  return Add("bufferViews", std::move(view));
}

// The format requires bounds for positions. An empty list throws, as it has none.
int GltfBuffer::AddPositions(const std::vector<glm::vec3>& positions) {
  return AddAccessor(positions, "VEC3", Component::Float, Target::Vertices, BoundsOf(positions, positions.at(0)));
}

int GltfBuffer::AddIndices(const std::vector<std::uint32_t>& indices, std::size_t vertexCount) {
  // The highest value of a type restarts a strip, so it is no index.
  if (vertexCount > 0xffff) return AddAccessor(indices, "SCALAR", Component::UnsignedInt, Target::Indices);
  return AddAccessor(std::vector<std::uint16_t>(indices.begin(), indices.end()), "SCALAR", Component::UnsignedShort,
                     Target::Indices);
}

int GltfBuffer::AddSparse(std::size_t count, const std::vector<std::uint32_t>& indices,
                          const std::vector<glm::vec3>& values) {
  // Sparse indices must be strictly ascending. The map sorts them, and of duplicates the last one
  // wins.
  std::map<std::uint32_t, glm::vec3> ascending;
  for (std::size_t i = 0; i < values.size(); ++i) ascending[indices.at(i)] = values[i];
  // Some readers refuse an accessor with no data at all, and the format one with an empty sparse part.
  if (ascending.empty()) ascending[0] = glm::vec3(0);
  std::vector<std::uint32_t> places;
  std::vector<glm::vec3> vectors;
  for (const auto& [place, vector] : ascending) {
    places.push_back(place);
    vectors.push_back(vector);
  }

  // Elements that are not listed are zero and count towards the bounds: four elements with only
  // (2, -1, 0) set span (0, -1, 0) to (2, 0, 0).
  Json accessor = BoundsOf(vectors, places.size() < count ? glm::vec3(0) : vectors.front());
  accessor["componentType"] = Component::Float;
  accessor["count"] = count;
  accessor["type"] = "VEC3";
  accessor["sparse"] = {
      {"count", places.size()},
      {"indices", {{"bufferView", AddView(BytesOf(places))}, {"componentType", Component::UnsignedInt}}},
      {"values", {{"bufferView", AddView(BytesOf(vectors))}}}};
  return Add("accessors", std::move(accessor));
}

QByteArray GltfBuffer::ToBinaryFile() const {
  // The buffer entry goes into a copy, so a second call does not add it twice.
  Json document = Document;
  if (!binary_.isEmpty()) document["buffers"].push_back({{"byteLength", binary_.size()}});
  QByteArray text = QByteArray::fromStdString(document.dump());
  PadToWords(text, ' ');

  const auto word = [](qsizetype value) {
    const quint32 little = qToLittleEndian(static_cast<quint32>(value));
    return QByteArray(reinterpret_cast<const char*>(&little), sizeof little);
  };
  QByteArray chunks = word(text.size()) + "JSON" + text;
  // The explicit length of 4 keeps the zero byte in the chunk's name.
  if (!binary_.isEmpty()) chunks += word(binary_.size()) + QByteArray("BIN\0", 4) + binary_;
  // The header takes 12 bytes. With 20 of JSON and 8 of data, each after 8 of its own, the chunks
  // make 44 and the file 56.
  return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
}

}  // namespace Kivos::Pack
