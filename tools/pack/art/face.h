#pragma once

#include "pack/art/figure.h"
#include "pack/art/kit/forms.h"
#include "pack/art/shape.h"

namespace Kivos::Pack {

/// The name of the blend shape for the `index`th alternative of a face part: "head.nose_01_button".
std::string MorphName(const std::string& role, const std::string& part, std::size_t index);

/// One alternative of the eyes. Lengths are shares of the round eye's.
struct EyeStyle {
  const char* Name;
  const char* Title;
  float Width = 1;
  float Top = 1;     ///< How far the upper lid is open.
  float Bottom = 1;  ///< How far the lower lid is.
  float Tilt = 0;    ///< How steeply the outer corner rises.
  float Point = 0;   ///< 0 for round corners, 1 for pointed ones.
  float Scale = 1;   ///< Of the whole eye, iris included.
};

/// The left eye of a figure in one style, as a plane drawing seen from the front.
class Eye {
 public:
  Eye(const Figure& figure, const EyeStyle& style);

  /// The rim, from the outer corner (0) over the top to the inner corner (0.5) and back below (1), moved out by `by`.
  vec2 Rim(float t, float by = 0) const;
  /// The point of the face at a place, `height` off the skin.
  vec3 On(vec2 at, float height = 0) const;
  /// A stroke through `points` of the drawing, raised off the skin like a flattened tube.
  Mesh Stroke(const std::vector<vec2>& points, const Curve& radius, float flatness, float height = 0) const;

  vec2 Centre() const { return centre_; }
  const EyeStyle& Style() const { return style_; }

 private:
  Field head_;
  EyeStyle style_;
  vec2 centre_;
  vec2 radii_;
};

const std::vector<EyeStyle>& EyeStyles();

/// Adds what `left` makes of the left eye, and its mirror image, with a blend shape of `role` for each style of eye.
Piece& AddWithEyes(Shape& shape, const Figure& figure, const std::string& role, Surface material,
                   const std::function<Mesh(const Eye&)>& left);

/// A named movement of space that changes one part of the face.
struct FaceWarp {
  const char* Name;
  const char* Title;
  Warp Move;
};

const std::vector<FaceWarp>& JawStyles();
const std::vector<FaceWarp>& EarStyles();

/// The middle of the left ear's lobe, where an earring goes through.
inline constexpr vec3 kEarLobe = {0.171, 1.367, 0.002};

/// Makes every piece so far follow the jaw, as a beard or a mask must.
void FollowJaw(Shape& shape);

/// Makes every piece so far move with the lobes, as earrings must.
void FollowEars(Shape& shape);

std::vector<FaceShape> NoseShapes();
std::vector<FaceShape> LipShapes();

/// Eyeballs, lids and the line of the lashes.
void AddEyes(Shape& face, const Figure& figure);
void AddNose(Shape& face, const Figure& figure);
void AddMouth(Shape& face, const Figure& figure);
void AddEars(Shape& face);

/// The tint of the skin at a point of the head: the blush of the cheeks and the shade round the eyes.
vec3 Complexion(const Figure& figure, vec3 p);

}  // namespace Kivos::Pack
