/*
 * Converts the materials of a glTF file, together with the textures that they use. `ReadMaterials`
 * keeps one `Textures` for the whole file, so materials share decoded textures and one limit on
 * pixels. Standard glTF settings are applied first and the properties from the material's extras
 * last, so the latter win where both name the same property.
 */
#include <QBuffer>
#include <QImageReader>
#include <QJsonArray>
#include <algorithm>
#include <cmath>
#include <map>

#include <glm/gtc/type_ptr.hpp>

#include "engine/gltf/readers.h"

namespace Kivos::Engine::Gltf {
namespace {

constexpr qint64 kMostPixels = qint64{8192} * 8192;  // Of all the images of one file.

/// Decodes each texture once.
class Textures {
 public:
  explicit Textures(const Document& document) : document_(document) {}

  std::shared_ptr<const Texture> Get(int index) {
    // The reference is to the map's own slot, so assigning to it stores the texture for the next
    // call.
    std::shared_ptr<const Texture>& texture = decoded_[index];
    if (!texture) texture = Decode(At(document_->textures, index, "texture"));
    return texture;
  }

 private:
  std::shared_ptr<const Texture> Decode(const tinygltf::Texture& source) {
    const tinygltf::Image& image = At(document_->images, source.source, "image");
    QBuffer file;
    // The bytes come from the image itself or from a buffer view, depending on how the file embeds
    // it. `toByteArray` copies them, so the buffer owns what it reads.
    file.setData(
        (image.bufferView == -1 ? QByteArrayView(image.image) : document_.View(image.bufferView)).toByteArray());
    // The two formats of glTF, and none of the others that Qt would guess at.
    QImageReader reader(&file, file.data().startsWith("\x89PNG") ? "png" : "jpeg");
    reader.setAutoDetectImageFormat(false);
    // The size is taken from the image's header, so that the limit applies before memory for the
    // pixels is needed.
    const QSize size = reader.size();
    // Widened before multiplying, as the product may not fit an int. The sum runs over all decoded
    // textures: a single image of 8192 by 8192 just passes, and another pixel is refused. Two
    // textures of the same image count twice.
    pixels_ += qint64{size.width()} * size.height();
    if (pixels_ > kMostPixels) Refuse("its images are too large");
    QImage pixels = reader.read();
    if (pixels.isNull()) Refuse(QString("image number %1 is damaged or not inside the file").arg(source.source));

    // 0 matches neither mode below, so a texture without a sampler repeats, as glTF prescribes.
    const int wrap = source.sampler == -1 ? 0 : At(document_->samplers, source.sampler, "sampler").wrapS;
    TextureWrap mode = TextureWrap::Repeat;
    if (wrap == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE) mode = TextureWrap::Clamp;
    if (wrap == TINYGLTF_TEXTURE_WRAP_MIRRORED_REPEAT) mode = TextureWrap::Mirror;
    return std::make_shared<Texture>(std::move(pixels), QString::fromStdString(image.name), mode);
  }

  // Only borrowed; the document must outlive this object.
  const Document& document_;
  std::map<int, std::shared_ptr<const Texture>> decoded_;
  qint64 pixels_ = 0;
};

float Unit(double value) {
  return static_cast<float>(std::clamp(value, 0.0, 1.0));
}

Color FromFactor(const std::vector<double>& factor, float otherwise) {
  glm::vec4 linear(otherwise, otherwise, otherwise, 1);
  // Takes four numbers at most, so a longer list cannot write past the vector. Missing ones keep
  // their defaults: [1, 0.5] with `otherwise` 0 gives (1, 0.5, 0, 1).
  std::transform(factor.begin(), factor.begin() + std::min<std::ptrdiff_t>(std::ssize(factor), 4),
                 glm::value_ptr(linear), Unit);
  return Color::FromLinear(linear);
}

float PropertyNumber(const QJsonValue& value) {
  if (!value.isDouble() || std::abs(value.toDouble()) > 1e9) Refuse("a material's property is not a proper number");
  return static_cast<float>(value.toDouble());
}

Material ReadMaterial(const tinygltf::Material& source, Textures& textures) {
  const QJsonObject extras = ExtrasOf(source);
  const char* standard = source.extensions.contains("KHR_materials_unlit") ? ShaderNames::Unlit : ShaderNames::Lit;
  // A shader named in the extras overrides the choice between lit and unlit.
  Material material(extras["shader"].toString(standard), QString::fromStdString(source.name));

  const tinygltf::PbrMetallicRoughness& pbr = source.pbrMetallicRoughness;
  if (pbr.baseColorTexture.index != -1) material.SetMainTexture(textures.Get(pbr.baseColorTexture.index));
  if (source.doubleSided) material.SetInt("_DoubleSided", 1);
  if (source.alphaMode == "BLEND") material.SetInt("_Transparent", 1);
  if (source.alphaMode == "MASK") material.SetFloat("_Cutoff", Unit(source.alphaCutoff));
  // For a material that names its shader, the factors are only what other programs show.
  if (!extras.contains("shader")) {
    material.SetColor("_BaseColor", FromFactor(pbr.baseColorFactor, 1));
    // A factor that scales a map says nothing without the map, and only the base colour's is read.
    if (source.emissiveTexture.index == -1) material.SetColor("_EmissionColor", FromFactor(source.emissiveFactor, 0));
    if (pbr.metallicRoughnessTexture.index == -1) {
      // Smoothness is the reverse of roughness: 0.8 becomes 0.2.
      material.SetFloat("_Smoothness", 1 - Unit(pbr.roughnessFactor));
      material.SetFloat("_Metallic", Unit(pbr.metallicFactor));
    }
  }

  const QJsonObject properties = extras["properties"].toObject();
  for (auto property = properties.begin(); property != properties.end(); ++property) {
    // `toArray` gives an empty array for a plain number, which therefore falls through to the
    // other branch. So does an array of another length, and there `PropertyNumber` refuses it.
    if (const QJsonArray four = property->toArray(); four.size() == 4) {
      material.SetVector(property.key(), {PropertyNumber(four[0]), PropertyNumber(four[1]), PropertyNumber(four[2]),
                                          PropertyNumber(four[3])});
    } else {
      material.SetFloat(property.key(), PropertyNumber(*property));
    }
  }
  return material;
}

}  // namespace

std::vector<std::shared_ptr<Material>> ReadMaterials(const Document& document) {
  Textures textures(document);
  std::vector<std::shared_ptr<Material>> materials;
  for (const tinygltf::Material& source : document->materials) {
    materials.push_back(std::make_shared<Material>(ReadMaterial(source, textures)));
  }
  // One more than the file has, for primitives without a material. It goes last so that the file's
  // material numbers remain valid indices.
  materials.push_back(std::make_shared<Material>());
  return materials;
}

}  // namespace Kivos::Engine::Gltf
