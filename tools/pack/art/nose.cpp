#include "pack/art/face.h"

namespace Kivos::Pack {
namespace {

/// One alternative of the nose, in metres.
struct NoseStyle {
  const char* Name;
  const char* Title;
  vec3 Tip;      ///< The radii of its tip.
  float Reach;   ///< How far the tip's middle stands off the face.
  float Lift;    ///< How far the tip is raised.
  float Wings;   ///< How far the nostrils are from the middle.
  float Bridge;  ///< How far the bridge stands off the face.
};

const std::array<NoseStyle, 5> kStyles = {{
    {"button", "Button", {0.0135, 0.011, 0.013}, 0.003F, 0, 0.008F, -0.006F},
    {"round", "Round", {0.019, 0.017, 0.018}, 0.007F, 0.001F, 0.008F, -0.006F},
    {"straight", "Straight", {0.0105, 0.0105, 0.014}, 0.011F, -0.002F, 0.01F, 0.004F},
    {"broad", "Broad", {0.016, 0.011, 0.013}, 0.004F, -0.002F, 0.018F, -0.002F},
    {"upturned", "Upturned", {0.0105, 0.009, 0.015}, 0.007F, 0.005F, 0.004F, -0.008F},
}};

constexpr float kNoseHeight = 1.373F;

/// A patch of the face with the nose on it. Its rim lies flush, and sinks under the skin at the very edge.
Mesh Nose(const Figure& figure, const NoseStyle& style) {
  const Field head = figure.HeadField();
  const vec3 root = SeenAt(head, {0, kNoseHeight});
  const float size = figure.IsFemale() ? 1 : 1.14F;
  const vec3 tip = root + vec3(0, style.Lift, style.Reach);
  const vec3 brow = SeenAt(head, {0, kNoseHeight + 0.03F}) + vec3(0, 0, style.Bridge - 0.006F);
  const Field solid = [&](vec3 p) {
    const float bridge = Limb(p, tip - vec3(0, 0, 0.002), brow, 0.008F, 0.006F);
    const float wings = Ball(Left(p), root + vec3(style.Wings * size, -0.003, -0.001), 0.0085F * size);
    return Blend(head(p), Blend(Blend(Ellipsoid(p, tip, style.Tip * size), bridge, 0.01F), wings, 0.008F), 0.014F);
  };
  const vec3 source = root - vec3(0, 0, 0.012);
  Mesh mesh = Sheet(24, 14, [&](float u, float v) {
    const vec2 turn(std::cos(2 * kPi * u), std::sin(2 * kPi * u));
    const vec3 rim = SeenAt(head, vec2(0, kNoseHeight + 0.012F) + turn * vec2(0.036, 0.042));
    const vec3 direction =
        glm::normalize(glm::mix(glm::normalize(rim - source), glm::normalize(tip - source), v * std::sqrt(v)));
    return Vertex{Exit(solid, source, direction)};
  });
  for (Vertex& vertex : mesh.Vertices) {
    const float standing = head(vertex.Position);
    vertex.Normal = NormalOf(solid, vertex.Position);
    vertex.Tint =
        Complexion(figure, vertex.Position) * glm::mix(vec3(1), vec3(1, 0.8, 0.77), Ramp(0, 0.016F, standing)) *
        glm::mix(vec3(1), vec3(0.98, 0.86, 0.84), Ramp(-0.35F, -0.95F, vertex.Normal.y) * Ramp(0, 0.003F, standing));
    vertex.Position.z -= 0.0006F * Ramp(0.0005F, 0, standing);
  }
  return mesh;
}

}  // namespace

std::vector<FaceShape> NoseShapes() {
  std::vector<FaceShape> shapes;
  for (const NoseStyle& style : kStyles) shapes.push_back({"nose", style.Name, style.Title});
  return shapes;
}

void AddNose(Shape& face, const Figure& figure) {
  Piece& nose = face.Add(Nose(figure, kStyles.front()), Paint::Own, Surface::Skin);
  for (std::size_t i = 0; i < kStyles.size(); ++i)
    nose.Variants[MorphName("head", "nose", i)] = Nose(figure, kStyles[i]);
}

}  // namespace Kivos::Pack
