#pragma once

#include <QImage>
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <glm/gtc/type_precision.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// What the art of the starter pack is once it is built, before any file format. Everything is in the skeleton's
// rest pose and model space: metres, y up, facing +z, the avatar's left at +x, the soles of bare feet at y = 0.

namespace Kivos::Pack {

enum class BodyType { Female, Male };

inline constexpr std::array kBodyTypes = {BodyType::Female, BodyType::Male};

/// "female" or "male".
constexpr const char* LabelOf(BodyType type) {
  return type == BodyType::Female ? "female" : "male";
}

/// A blend shape: one offset for each vertex, most of them exactly zero. Shapes of one name in different parts are
/// one shape of the avatar, so a beard that carries "head.jaw_02_square" follows the jaw.
struct Morph {
  std::string Name;
  std::vector<glm::vec3> Positions;
  std::vector<glm::vec3> Normals;
};

/// A skinned triangle mesh with counter-clockwise faces. Every per-vertex array is full, and none is empty.
struct Model {
  std::vector<glm::vec3> Positions;
  std::vector<glm::vec3> Normals;
  std::vector<glm::vec2> Uvs;       ///< Within [0, 1]; (0, 0) is the texture's top left corner.
  std::vector<glm::vec3> Colors;    ///< Linear, within [0, 1]: paint and baked occlusion. Multiplies the albedo.
  std::vector<glm::u8vec4> Joints;  ///< Indices into Skeleton(); 0 where the weight is 0.
  std::vector<glm::vec4> Weights;   ///< They sum to 1.
  std::vector<std::uint32_t> Indices;
  std::vector<Morph> Morphs;
};

/// Which material draws a part. The first five take their colour from the user's presets.
enum class Surface {
  Skin,
  Eye,  ///< The iris is centred on UV (0.5, 0.5) and is meant to have a radius of 0.3; u grows towards +x.
  Hair,
  Eyebrow,
  FacialHair,
  Fabric,  ///< Matt, white where it has no texture. Seen from both sides.
  Glossy,  ///< Plastic, leather, lenses.
  Metal,
};

/// One mesh with one material.
struct Part {
  std::string Name;  ///< Unique within its body or wearable.
  Surface Material = Surface::Fabric;
  Model Mesh;
  QImage Texture;  ///< sRGB, square, 512 pixels at most; null for a part that its vertex colours paint alone.
};

/// A naked body with its face.
struct Body {
  std::vector<Part> Parts;  ///< "body", "head", "eyes" and "face".
  Model NormalLookUp;       ///< A coarse, smoothed body. Only positions, normals and indices matter.
  Model SkinCollision;      ///< Likewise, true to the skin.
};

/// How trousers meet shoes: `Blend` ones carry the shape "pants_geo_over", `Simulated` ones are deformed.
enum class ShoeFit { None, Blend, Simulated };

/// What the catalogue says of a wearable; the same for both bodies.
struct WearableInfo {
  std::string Id;  ///< "hair-0001-bob_skin0000"; colourways of one shape differ in the last four digits.
  std::string Title;
  std::string Description;
  std::string Subcategory;  ///< "pants"
  std::string Slot;         ///< "legs"
  int Layer = 0;            ///< 1 to 3 for tops.
  bool Closed = true;
  ShoeFit Fit = ShoeFit::None;
};

/// A wearable fitted to one body.
struct Wearable {
  std::vector<Part> Parts;
  /// For a part of the body, by name: one flag for each triangle, set where this wearable covers it.
  std::map<std::string, std::vector<bool>> Hides;
};

/// One alternative of a face part.
struct FaceShape {
  std::string Part;  ///< "nose", "eyes", "lips", "jaw" or "ears".
  std::string Name;  ///< "smallBulky"
  std::string Title;
};

// The functions below may be called from many threads at once, and give the same bytes on every run. Each works on
// its caller's thread; what colourways and bodies share is built once.

/// Every face shape, part by part. The first of each part is the face at rest: its offsets are all zero.
const std::vector<FaceShape>& ListFaceShapes();

const std::vector<WearableInfo>& ListWearables();

const Body& BuildBody(BodyType type);

/// Throws std::invalid_argument for an id that ListWearables() does not hold.
Wearable BuildWearable(const std::string& id, BodyType type);

}  // namespace Kivos::Pack
