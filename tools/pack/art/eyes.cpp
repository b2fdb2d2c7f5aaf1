#include "pack/art/face.h"

namespace Kivos::Pack {
namespace {

/// The width that the eye's UV square covers; the iris has a radius of 0.3 of it.
constexpr float kUvSpan = 0.096F;

std::vector<vec2> AlongRim(const Eye& eye, float from, float to, float by) {
  constexpr int kPoints = 12;
  std::vector<vec2> points;
  for (int i = 0; i <= kPoints; ++i) points.push_back(eye.Rim(Mix(from, to, static_cast<float>(i) / kPoints), by));
  return points;
}

/// The iris looks a little inwards, and stays put when the lids change: UVs cannot follow a blend shape, so each
/// vertex keeps its place in the drawing of the widest eye and the lids close over it.
Mesh Eyeball(const Eye& eye, const Eye& rest) {
  constexpr int kColumns = 32;
  constexpr int kRows = 7;
  std::vector<vec2> uvs;
  Mesh mesh = Sheet(kColumns, kRows, [&](float u, float v) {
    const float reach = 1 - v;
    const vec2 drawn = (rest.Rim(u, 0.001F) - rest.Centre()) * reach;
    const vec2 rim = eye.Rim(u, 0.001F) - eye.Centre();
    // A vertex that the lids pass over slides to the rim; the outermost ring always lies on it.
    const float kept = glm::length(drawn) * eye.Style().Scale / glm::length(rim);
    const float share = v == 0 ? 1 : std::min(kept, Mix(0.96F, 0.999F, reach));
    uvs.push_back(drawn);
    const float shade = Mix(1, 0.5F, Ramp(0.55F, 1, reach) * Ramp(-0.5F, 0.7F, std::sin(2 * kPi * u)));
    return Vertex{.Position = eye.On(eye.Centre() + rim * share, 0.0008F + 0.0032F * (1 - share * share)),
                  .Tint = vec3(shade)};
  });
  for (std::size_t i = 0; i < uvs.size(); ++i) {
    Vertex& vertex = mesh.Vertices[i];
    vertex.Uv = 0.5F + (uvs[i] + vec2(0.0028, -0.004)) * vec2(1, -1) / kUvSpan;
    // It shines like a ball, though it is nearly flat.
    vertex.Normal = glm::normalize(vec3(uvs[i] * 14.0F, 1) + vec3(0.15, 0, 0));
  }
  return mesh;
}

Mesh Lids(const Eye& eye, const Figure& figure) {
  const vec3 upperTint = figure.IsFemale() ? vec3(0.88, 0.68, 0.66) : vec3(0.9, 0.77, 0.74);
  const Mesh upper = eye.Stroke(AlongRim(eye, 0.03F, 0.47F, 0.006F), {{0, 0.001}, {0.5, 0.0062}, {1, 0.001}}, 0.4F);
  const Mesh lower = eye.Stroke(AlongRim(eye, 0.48F, 1.02F, 0.0014F), {{0, 0.0012}, {0.5, 0.002}, {1, 0.0016}}, 1);
  return Tinted(upper, upperTint) + Tinted(lower, {0.8, 0.58, 0.55});
}

Mesh LashLine(const Eye& eye, const Figure& figure) {
  std::vector<vec2> line = AlongRim(eye, 0.51F, figure.IsFemale() ? 0.04F : -0.01F, 0.001F);
  if (figure.IsFemale()) line.push_back(eye.Rim(0.045F, 0.012F));
  const Curve radius = figure.IsFemale() ? Curve{{0, 0.0009}, {0.4, 0.0034}, {0.86, 0.0046}, {1, 0.001}}
                                         : Curve{{0, 0.0009}, {0.4, 0.0028}, {0.75, 0.003}, {1, 0.001}};
  return Tinted(eye.Stroke(line, radius, 0.75F, 0.0024F), Rgb(0x241719));
}

}  // namespace

const std::vector<EyeStyle>& EyeStyles() {
  static const std::vector<EyeStyle> kStyles = {
      {.Name = "round", .Title = "Round"},
      {.Name = "almond", .Title = "Almond", .Width = 1.06F, .Top = 0.8F, .Bottom = 0.78F, .Tilt = 0.1F, .Point = 0.6F},
      {.Name = "wide", .Title = "Wide", .Top = 1.02F, .Bottom = 1.06F, .Scale = 1.13F},
      {.Name = "sleepy", .Title = "Sleepy", .Width = 1.03F, .Top = 0.5F, .Bottom = 0.98F, .Tilt = -0.09F},
      {.Name = "cat", .Title = "Cat", .Width = 1.08F, .Top = 0.7F, .Bottom = 0.66F, .Tilt = 0.2F, .Point = 0.9F},
      {.Name = "smiling", .Title = "Smiling", .Top = 0.92F, .Bottom = 0.48F, .Tilt = -0.04F, .Scale = 0.96F},
  };
  return kStyles;
}

Eye::Eye(const Figure& figure, const EyeStyle& style)
    : head_(figure.HeadField()),
      style_(style),
      centre_(0.067, 1.411),
      radii_((figure.IsFemale() ? vec2(0.035, 0.0295) : vec2(0.0335, 0.026)) * style.Scale) {}

vec2 Eye::Rim(float t, float by) const {
  const vec2 turn(std::cos(2 * kPi * t), std::sin(2 * kPi * t));
  const float open = turn.y > 0 ? style_.Top : style_.Bottom * 0.86F;
  const float pinch = Mix(1, 0.45F + 0.55F * std::abs(turn.y), 0.15F + 0.7F * style_.Point);
  vec2 point = radii_ * vec2(turn.x * style_.Width, turn.y * open * pinch);
  point.y += point.x * (style_.Tilt + 0.04F);
  return centre_ + point + turn * by;
}

vec3 Eye::On(vec2 at, float height) const {
  const vec3 p = SeenAt(head_, at);
  // Raised straight at the viewer, so that the drawing holds from the front.
  return p + vec3(0, 0, height / std::max(NormalOf(head_, p).z, 0.6F));
}

Mesh Eye::Stroke(const std::vector<vec2>& points, const Curve& radius, float flatness, float height) const {
  Path flat;
  for (const vec2 point : points) flat.emplace_back(point, 0);
  const int segments = std::min(static_cast<int>(points.size()) * 3, 18);
  return Tube(
      Trace(segments, [&](float t) { return On(SplineAt(flat, t), height); }),
      {.Radius = radius, .Flatness = flatness, .Up = [this](vec3 p) { return NormalOf(head_, p); }, .Sides = 6});
}

Piece& AddWithEyes(Shape& shape, const Figure& figure, const std::string& role, Surface material,
                   const std::function<Mesh(const Eye&)>& left) {
  Piece& piece = shape.Add({}, Paint::Own, material);
  for (std::size_t i = 0; i < EyeStyles().size(); ++i) {
    piece.Variants[MorphName(role, "eyes", i)] = Paired(left(Eye(figure, EyeStyles()[i])));
  }
  piece.Geometry = piece.Variants[MorphName(role, "eyes", 0)];
  return piece;
}

void AddEyes(Shape& face, const Figure& figure) {
  const Eye rest(figure, EyeStyles().front());
  Piece& balls = AddWithEyes(face, figure, "head", Surface::Eye, [&](const Eye& eye) { return Eyeball(eye, rest); });
  balls.Follows = Rig::Eyeball;
  // Both eyes catch the light on the same side.
  for (Vertex& vertex : balls.Geometry.Vertices) {
    if (vertex.Position.x < 0) vertex.Uv.x = 1 - vertex.Uv.x;
  }
  AddWithEyes(face, figure, "head", Surface::Skin, [&](const Eye& eye) { return Lids(eye, figure); }).Follows =
      Rig::Eyeball;
  AddWithEyes(face, figure, "head", Surface::Fabric, [&](const Eye& eye) { return LashLine(eye, figure); }).Follows =
      Rig::Eyelid;
}

}  // namespace Kivos::Pack
