#include "pack/art/face.h"

#include "pack/art/kit/sculpt.h"

namespace Kivos::Pack {
namespace {

constexpr vec3 kEarRoot = {0.156, 1.398, 0.004};

/// A movement of the left side of the head that the right side mirrors.
Warp Symmetric(Warp left) {
  return [left = std::move(left)](vec3 p) {
    const vec3 moved = left(Left(p));
    return vec3(p.x < 0 ? -moved.x : moved.x, moved.y, moved.z);
  };
}

/// Reshapes the lower face by the difference that `change` makes to its cheeks and chin. The movement dies out before
/// the eyes, the mouth and the neck, whose own blend shapes count on them staying put.
Warp Jaw(const Jawline& change) {
  const Figure& before = Figure::Of(BodyType::Female);
  Figure after = before;
  after.Jaw = {before.Jaw.CheekCentre + change.CheekCentre, before.Jaw.CheekRadii + change.CheekRadii,
               before.Jaw.ChinCentre + change.ChinCentre, before.Jaw.ChinRadii + change.ChinRadii};
  return [&before, after](vec3 p) {
    constexpr vec3 kInside = {0, 1.4, 0.02};
    const float free = Ramp(0.05F, 0.1F, glm::length(vec2(p.x, p.z + 0.01F))) * Ramp(1.41F, 1.35F, p.y) *
                       Ramp(0.02F, 0.075F, glm::length((p - vec3(0, 1.355, 0.155)) * vec3(0.75, 1, 1)));
    if (free == 0) return p;
    const vec3 outwards = glm::normalize(p - kInside);
    return p + free * (Exit(after.HeadField(), kInside, outwards) - Exit(before.HeadField(), kInside, outwards));
  };
}

Warp Ear(vec3 scale, float point, float flare) {
  return Symmetric([=](vec3 p) {
    const vec3 q = p - kEarRoot;
    const float tip = Bump(glm::distance(q, vec3(0.032, 0.036, -0.018)), 0.05F);
    return kEarRoot + q * scale + point * tip * tip * vec3(0.75, 0.7, -0.3) + vec3(0, 0, flare * q.x);
  });
}

float EarSolid(vec3 p) {
  // In the ear's own frame x runs out along the shell and z out of its hollow.
  const vec3 d = p - kEarRoot;
  const vec3 q(0.82F * d.x - 0.57F * d.z, d.y, 0.57F * d.x + 0.82F * d.z);
  const float shell = Blend(Ellipsoid(q, {0.016, 0.003, 0}, {0.027, 0.033, 0.0135}),
                            Ellipsoid(q, {0.009, -0.024, 0.003}, {0.016, 0.016, 0.0105}), 0.014F);
  return Clip(shell, -Ellipsoid(q, {0.021, 0.003, 0.012}, {0.0145, 0.02, 0.012}), 0.009F);
}

template <typename Styles>
void List(std::vector<FaceShape>& shapes, const char* part, const Styles& styles) {
  for (const auto& style : styles) shapes.push_back({part, style.Name, style.Title});
}

}  // namespace

const std::vector<FaceWarp>& JawStyles() {
  static const std::vector<FaceWarp> kStyles = {
      {"soft", "Soft", [](vec3 p) { return p; }},
      {"square", "Square", Jaw({.ChinCentre = {0, 0.01, -0.03}, .ChinRadii = {0.06, 0.018, 0.034}})},
      {"heart", "Heart", Jaw({{0, 0.005, 0}, {-0.009, 0, -0.001}, {0, 0.006, -0.002}, {0, 0.013, 0.004}})},
      {"chubby", "Chubby", Jaw({.CheekCentre = {0, -0.01, 0.003}, .CheekRadii = {0.017, 0, 0.008}})},
      {"long", "Long", Jaw({{0, -0.006, 0}, {-0.008, 0.008, 0}, {0, -0.01, 0}, {0.01, 0.01, 0.008}})},
  };
  return kStyles;
}

const std::vector<FaceWarp>& EarStyles() {
  static const std::vector<FaceWarp> kStyles = {
      {"smallBulky", "Small", [](vec3 p) { return p; }}, {"large", "Large", Ear({1.3, 1.32, 1.15}, 0, 0)},
      {"pointed", "Pointed", Ear({1, 1, 1}, 0.04F, 0)},  {"wide", "Sticking out", Ear({1.55, 1.05, 1}, 0, 0.45F)},
      {"neat", "Neat", Ear({0.68, 0.9, 1}, 0, -0.2F)},
  };
  return kStyles;
}

const std::vector<FaceShape>& ListFaceShapes() {
  static const std::vector<FaceShape> kShapes = [] {
    std::vector<FaceShape> shapes = NoseShapes();
    List(shapes, "eyes", EyeStyles());
    List(shapes, "lips", LipShapes());
    List(shapes, "jaw", JawStyles());
    List(shapes, "ears", EarStyles());
    return shapes;
  }();
  return kShapes;
}

std::string MorphName(const std::string& role, const std::string& part, std::size_t index) {
  const auto first = std::ranges::find(ListFaceShapes(), part, &FaceShape::Part);
  return role + "." + part + "_0" + std::to_string(index + 1) + "_" + first[static_cast<std::ptrdiff_t>(index)].Name;
}

void FollowJaw(Shape& shape) {
  for (std::size_t i = 0; i < JawStyles().size(); ++i) shape.AddMorph(MorphName("head", "jaw", i), JawStyles()[i].Move);
}

void FollowEars(Shape& shape) {
  for (std::size_t i = 0; i < EarStyles().size(); ++i) {
    const vec3 shift = EarStyles()[i].Move(kEarLobe) - kEarLobe;
    shape.AddMorph(MorphName("earring", "ears", i), Symmetric([shift](vec3 p) { return p + shift; }));
  }
}

void AddEars(Shape& face) {
  Mesh ear = Sculpt(EarSolid, {kEarRoot - 0.06F, kEarRoot + 0.06F}, {.Cell = 0.002F, .Tolerance = 0.0005F});
  ear = Occluded(std::move(ear), EarSolid, 0.016F, {0.7, 0.36, 0.33});
  for (Vertex& vertex : ear.Vertices) {
    const float hollow = Ramp(0.024F, 0.006F, glm::distance(vertex.Position, kEarRoot + vec3(0.017, 0.001, -0.006)));
    vertex.Tint *=
        glm::mix(vec3(1), vec3(0.78, 0.52, 0.48), hollow * Ramp(-0.2F, 0.3F, vertex.Normal.z + 0.6F * vertex.Normal.x));
    vertex.Tint *= glm::mix(vec3(1), vec3(1, 0.84, 0.82), Ramp(0.16F, 0.195F, vertex.Position.x));
  }
  Piece& ears = face.Add(Paired(ear), Paint::Own, Surface::Skin);
  for (std::size_t i = 0; i < EarStyles().size(); ++i) {
    ears.Variants[MorphName("head", "ears", i)] = Warped(ears.Geometry, EarStyles()[i].Move);
  }
}

vec3 Complexion(const Figure& figure, vec3 p) {
  const vec2 q(std::abs(p.x), p.y);
  const float blush = Bump(glm::length((q - vec2(0.094, 1.358)) * vec2(1, 1.45)), 0.05F) * Ramp(0, 0.05F, p.z);
  const float socket = Bump(glm::distance(q, vec2(0.068, 1.424)), 0.058F) * Ramp(0, 0.05F, p.z);
  return glm::mix(vec3(1), vec3(1, 0.6, 0.6), blush * (figure.IsFemale() ? 0.85F : 0.5F)) *
         glm::mix(vec3(1), vec3(0.86, 0.72, 0.7), socket);
}

}  // namespace Kivos::Pack
