/*
 * Parses a binary glTF file from memory and hands out its accessors as plain numbers. The
 * constructor checks the container, lets tinygltf parse it, then turns away files that require an
 * unsupported extension. Afterwards `Vectors`, `Scalars`, `Matrices` and `Integers` go through
 * `Read`, which pays for the numbers from a budget, finds the bytes through `View` and has
 * `Decode` check and convert them. The budget is shared by the reads of one document and only
 * shrinks. A failed check ends in `Refuse`, which throws, so a caller gets complete data or none.
 */
#include "engine/gltf/document.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <limits>

#include <glm/gtc/type_ptr.hpp>

#include "platform/error.h"

namespace Kivos::Engine::Gltf {
namespace {

constexpr qsizetype kHeaderSize = 12;
constexpr qsizetype kChunkHeaderSize = 8;
constexpr std::size_t kMostNumbers = std::size_t{1} << 28;

/// Covers two gaps of tinygltf: it reads past a binary chunk that claims a little too much, and it recurses as deep as
/// the JSON is nested.
void CheckContainer(const QByteArray& bytes) {
  // Widened to `qsizetype`, so that on a 64-bit build sums with a length near 4 GiB do not wrap
  // and slip past the checks below.
  const auto word = [&bytes](qsizetype at) -> qsizetype { return qFromLittleEndian<quint32>(bytes.constData() + at); };
  // The size comes first: the words at 4, 8 and 12 are read without a further check.
  if (bytes.size() < kHeaderSize + kChunkHeaderSize || !bytes.startsWith("glTF")) Refuse("it is not binary glTF");
  if (word(4) != 2) Refuse("it is not of version 2");
  if (word(8) > bytes.size()) Refuse("it is cut short");
  // The first chunk is looked at even if the header claims a total of 12 bytes or fewer; 12 + 8 >
  // 12 then refuses it. Line by line, a chunk's header is known to fit before its length is read.
  for (qsizetype at = kHeaderSize; at == kHeaderSize || at < word(8); at += kChunkHeaderSize + word(at)) {
    if (at + kChunkHeaderSize > word(8) || at + kChunkHeaderSize + word(at) > word(8)) Refuse("a chunk is cut short");
  }
  // Qt's parser limits nesting and returns a null document beyond it, so JSON that is too deep
  // stops here, before tinygltf recurses into it. The loop above has proved that this slice lies
  // inside the bytes.
  if (!QJsonDocument::fromJson(bytes.sliced(kHeaderSize + kChunkHeaderSize, word(kHeaderSize))).isObject()) {
    Refuse("its JSON is damaged");
  }
}

// Takes the place of tinygltf's image decoding and keeps the encoded bytes. Returning true lets
// the parse go on, so a damaged image shows up only when its texture is decoded.
bool KeepEncoded(tinygltf::Image* image, int /*index*/, std::string* /*error*/, std::string* /*warning*/, int /*width*/,
                 int /*height*/, const unsigned char* bytes, int size, void* /*user*/) {
  // The range of an image in a buffer has not been checked yet; it is read later, through `View`.
  if (image->bufferView == -1) image->image.assign(bytes, bytes + size);
  return true;
}

std::size_t SizeOf(int componentType) {
  switch (componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
      return 1;
    case TINYGLTF_COMPONENT_TYPE_SHORT:
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
      return 2;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
      return 4;
    default:
      // Signed 32-bit integers and doubles end here too, which is why the last branch of `Decode`
      // can take its input for floats.
      Refuse("an accessor has an unknown component type");
  }
}

/// A run of numbers in a buffer view.
struct Run {
  QByteArrayView View;
  // Offset and Stride are in bytes, Count is in elements, and Components is how many numbers an
  // element has. A Stride of 0 means that the elements lie back to back.
  std::size_t Offset, Stride, Count, Components;
  int Type;
  bool Normalized;
};

// Checks no range itself; `Decode` must have done so. The bytes may lie at any alignment.
template <typename Stored, typename T>
void Convert(const Run& run, std::vector<T>& out) {
  for (std::size_t i = 0; i < run.Count; ++i) {
    const char* element = run.View.data() + run.Offset + i * run.Stride;
    for (std::size_t c = 0; c < run.Components; ++c) {
      const auto stored = qFromLittleEndian<Stored>(element + c * sizeof(Stored));
      T value = static_cast<T>(stored);
      if constexpr (std::is_floating_point_v<T> && std::is_integral_v<Stored>) {
        // Signed types have one more negative value than positive ones: for a byte, 127 becomes 1,
        // but -128 would become -1.008 and is raised to -1.
        if (run.Normalized) value = std::max(value / static_cast<T>(std::numeric_limits<Stored>::max()), T{-1});
      }
      out.push_back(value);
    }
  }
}

template <typename T>
std::vector<T> Decode(Run run) {
  const std::size_t element = SizeOf(run.Type) * run.Components;
  if (run.Stride == 0) run.Stride = element;
  const auto size = static_cast<std::size_t>(run.View.size());
  // Written with subtractions and a division, because sums and products of numbers from the file
  // could wrap. With 100 bytes, offset 4, elements of 12 and stride 16, (100 - 4 - 12) / 16 is 5,
  // so six elements pass, the last one ending at byte 96, and a seventh is refused.
  if (run.Count > 0 && (run.Offset > size || element > size - run.Offset ||
                        run.Count - 1 > (size - run.Offset - element) / run.Stride)) {
    Refuse("an accessor reaches outside its buffer view");
  }

  std::vector<T> values;
  values.reserve(run.Count * run.Components);
  if (run.Type == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE) {
    Convert<quint8>(run, values);
  } else if (run.Type == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT) {
    Convert<quint16>(run, values);
  } else if (run.Type == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT) {
    Convert<quint32>(run, values);
  } else if constexpr (std::is_integral_v<T>) {
    Refuse("indices are not unsigned integers");
  } else if (run.Type == TINYGLTF_COMPONENT_TYPE_BYTE) {
    Convert<qint8>(run, values);
  } else if (run.Type == TINYGLTF_COMPONENT_TYPE_SHORT) {
    Convert<qint16>(run, values);
  } else {
    Convert<float>(run, values);
  }
  return values;
}

}  // namespace

// `fault` is a clause without capital or full stop: "it is cut short" becomes "The model cannot be
// read: it is cut short."
void Refuse(const QString& fault) {
  throw Error("The model cannot be read: " + fault + ".");
}

// A file of 100,000 bytes may unfold into 1,048,576 + 25,600,000 numbers. From 1,044,480 bytes on,
// `kMostNumbers` is the limit.
Document::Document(const QByteArray& bytes)
    : budget_(std::min(kMostNumbers, (std::size_t{1} << 20) + 256 * static_cast<std::size_t>(bytes.size()))) {
  CheckContainer(bytes);
  tinygltf::TinyGLTF parser;
  parser.SetFsCallbacks({});  // A model must not reach for other files.
  parser.SetImageLoader(KeepEncoded, nullptr);
  // Fills the `extras_json_string` that `ExtrasOf` parses; without it all extras would seem empty.
  parser.SetStoreOriginalJSONForExtrasAndExtensions(true);

  std::string error;
  std::string warning;
  bool parsed = false;
  try {
    parsed = parser.LoadBinaryFromMemory(&model_, &error, &warning,
                                         reinterpret_cast<const unsigned char*>(bytes.constData()), bytes.size());
  } catch (const std::exception& thrown) {
    error = thrown.what();
  }
  if (!parsed) Refuse(QString::fromStdString(error).simplified());
  // Extensions that are merely used are let through. Quantized meshes need no special path, since
  // `Decode` turns small integers into floats anyway.
  for (const std::string& extension : model_.extensionsRequired) {
    if (extension != "KHR_mesh_quantization") Refuse("it needs the extension " + QString::fromStdString(extension));
  }
}

void Document::Spend(std::size_t numbers) {
  // Compared before subtracting, as the unsigned budget would otherwise wrap round to a huge one.
  if (numbers > budget_) Refuse("it describes far more data than it holds");
  budget_ -= numbers;
}

// The result points into `model_`, so it must not outlive the document.
QByteArrayView Document::View(int bufferView) const {
  const tinygltf::BufferView& view = At(model_.bufferViews, bufferView, "buffer view");
  const std::vector<unsigned char>& data = At(model_.buffers, view.buffer, "buffer").data;
  if (view.byteOffset > data.size() || view.byteLength > data.size() - view.byteOffset) {
    Refuse("a buffer view reaches outside its buffer");
  }
  return {data.data() + view.byteOffset, static_cast<qsizetype>(view.byteLength)};
}

template <typename T>
std::vector<T> Document::Read(const tinygltf::Accessor& accessor, int fewest, int most) {
  const int given = tinygltf::GetNumComponentsInType(accessor.type);
  if (given < fewest || given > most) Refuse("an accessor is of the wrong type");
  const auto components = static_cast<std::size_t>(given);
  // Paid before anything is allocated. The count is capped first because the product could wrap:
  // 2^62 elements of 4 components would cost 0. The capped count still exceeds any budget.
  Spend(std::min(accessor.count, kMostNumbers + 1) * components);

  std::vector<T> values;
  if (accessor.bufferView == -1) {
    // An accessor without a buffer view is all zeros, usually as the base for sparse values.
    values.resize(accessor.count * components);
  } else {
    const QByteArrayView view = View(accessor.bufferView);
    values = Decode<T>({view, accessor.byteOffset, model_.bufferViews[accessor.bufferView].byteStride, accessor.count,
                        components, accessor.componentType, accessor.normalized});
  }
  if (!accessor.sparse.isSparse) return values;

  const auto& sparse = accessor.sparse;
  const auto count = static_cast<std::size_t>(sparse.count);
  // A negative count has become a huge one by the cast and is refused here as well.
  if (count > accessor.count) Refuse("a sparse accessor replaces more than there is");
  const auto places =
      Decode<std::uint32_t>({View(sparse.indices.bufferView), static_cast<std::size_t>(sparse.indices.byteOffset), 0,
                             count, 1, sparse.indices.componentType, false});
  const auto replacements =
      Decode<T>({View(sparse.values.bufferView), static_cast<std::size_t>(sparse.values.byteOffset), 0, count,
                 components, accessor.componentType, accessor.normalized});
  for (std::size_t i = 0; i < count; ++i) {
    if (places[i] >= accessor.count) Refuse("a sparse accessor has an index out of range");
    // With 3 components, place 5 overwrites numbers 15 to 17.
    std::copy_n(&replacements[i * components], components, &values[places[i] * components]);
  }
  return values;
}

std::vector<glm::vec4> Document::Vectors(int accessor, int fewest) {
  const tinygltf::Accessor& source = At(model_.accessors, accessor, "accessor");
  const std::vector<float> numbers = Read<float>(source, fewest, 4);
  std::vector<glm::vec4> vectors(source.count, glm::vec4(0, 0, 0, 1));
  for (std::size_t i = 0; i < vectors.size(); ++i) {
    // Divided inside the loop, which an empty accessor never enters, so there is no division by
    // zero. Two components (u, v) come out as (u, v, 0, 1).
    const std::size_t components = numbers.size() / vectors.size();
    std::copy_n(&numbers[i * components], components, glm::value_ptr(vectors[i]));
  }
  return vectors;
}

std::vector<float> Document::Scalars(int accessor) {
  return Read<float>(At(model_.accessors, accessor, "accessor"), 1, 1);
}

std::vector<glm::mat4> Document::Matrices(int accessor) {
  const std::vector<float> numbers = Read<float>(At(model_.accessors, accessor, "accessor"), 16, 16);
  std::vector<glm::mat4> matrices;
  // Both glTF and glm store matrices column by column, so nothing is transposed.
  for (std::size_t i = 0; i < numbers.size(); i += 16) matrices.push_back(glm::make_mat4(&numbers[i]));
  return matrices;
}

std::vector<std::uint32_t> Document::Integers(int accessor, int components) {
  return Read<std::uint32_t>(At(model_.accessors, accessor, "accessor"), components, components);
}

}  // namespace Kivos::Engine::Gltf
