/*
 * Builds the mouth as thin strips laid over the head's surface, in six styles that vary one
 * resting mesh. Top and Bottom give the edges of the gap, Lips and Inside derive further curves
 * from them, and Band and At put these on the head. AddMouth and LipShapes walk the same table.
 */
#include "pack/art/face.h"

namespace Kivos::Pack {
namespace {

/// One alternative of the mouth, in metres.
struct LipStyle {
  const char* Name;
  const char* Title;
  float HalfWidth;
  float Smile;     ///< How far the corners rise above the middle.
  float Open;      ///< The gap between the lips.
  float Fullness;  ///< A share of the usual thickness.
  float Smirk;     ///< How far the left corner rises above the right.
};

// The order matters: the first style is the mouth at rest, and the index of each goes into its
// morph's name.
const std::array<LipStyle, 6> kStyles = {{
    {"e", "Gentle", 0.035F, 0.0125F, 0, 1.1F, 0},
    {"grin", "Grin", 0.04F, 0.009F, 0.019F, 0.6F, 0},
    {"full", "Full", 0.031F, 0.006F, 0, 1.6F, 0},
    {"smirk", "Smirk", 0.03F, 0.007F, 0, 0.85F, 0.011F},
    {"laugh", "Laugh", 0.031F, 0.004F, 0.026F, 0.6F, 0},
    {"petite", "Petite", 0.019F, 0.004F, 0, 1.25F, 0},
}};

/// The mouth as bands between curves. Each curve gives a height for x from -1 (the right corner) to 1.
class Mouth {
 public:
  Mouth(const Figure& figure, const LipStyle& style)
      : figure_(figure),
        head_(figure.HeadField()),
        style_(style),
        fullness_(style.Fullness * (figure.IsFemale() ? 1 : 0.8F)) {}

  Mesh Lips() const {
    const auto bow = [&](float x) {
      return Top(x) + 0.0062F * fullness_ * Swell(x * 1.1F) * (1 - 0.3F * Bump(x, 0.25F));
    };
    const auto pout = [&](float x) { return Bottom(x) - 0.0088F * fullness_ * Swell(x * 1.15F); };
    const vec3 tint = figure_.IsFemale() ? vec3(1, 0.46, 0.52) : vec3(1, 0.7, 0.7);
    return Tinted(Band([&](float x) { return Top(x); }, bow, 0.0004F, 0.002F * fullness_), tint * 0.92F) +
           Tinted(Band(pout, [&](float x) { return Bottom(x); }, 0.0004F, 0.003F * fullness_), tint);
  }

  /// The line between the lips, and what shows when they part.
  Mesh Inside() const {
    const auto gap = [&](float share) { return [=, this](float x) { return Mix(Top(x), Bottom(x), share); }; };
    // Parted lips show teeth and tongue just in front of the dark gap, at 0.0009. A closed mouth
    // still builds them, so that its vertices match the other styles', but sinks them 2 mm under
    // the skin.
    const float shown = style_.Open > 0 ? 0.0014F : -0.002F;
    // Teeth reach 7.5 mm down, or 60% of the gap where it is under 12.5 mm; the tongue fills at
    // most the lowest 40%, so the two never overlap.
    const auto teeth = [&](float x) { return std::max(Top(x) - 0.0075F, Mix(Top(x), Bottom(x), 0.6F)); };
    const auto tongue = [&](float x) { return Bottom(x) + 0.4F * style_.Open * Swell(x * 1.45F); };
    const Path line = Trace(18, [&](float t) { return At(2 * t - 1, Top(2 * t - 1), 0.0007F); });
    const Curve radius = {{0, 0.0019}, {0.12, 0.0015}, {0.5, 0.0019}, {0.88, 0.0015}, {1, 0.0019}};
    return Tinted(Band(gap(1), gap(0), 0.0009F, 0) + Tube(line, {.Radius = radius, .Sides = 6}), Rgb(0x381016)) +
           Tinted(Band(teeth, gap(0), shown, 0), Rgb(0xFFFBF4)) + Tinted(Band(gap(1), tongue, shown, 0), Rgb(0xE8707A));
  }

 private:
  using Line = std::function<float(float)>;

  // 1 in the middle, 0 from |x| = 1 outwards. Callers stretch x past 1, where the clamp keeps pow
  // from giving NaN.
  static float Swell(float x) { return std::pow(std::max(1 - x * x, 0.0F), 0.75F); }

  float Top(float x) const {
    // With "laugh", the middle of the gap runs from 1.3358 down to 1.3098: 30% of the opening goes
    // up, the rest down. The smirk term is 0 at the right corner and the middle, and full at the
    // left.
    return 1.328F + 0.3F * style_.Open + style_.Smile * x * x + style_.Smirk * x * (x + 1) / 2;
  }
  float Bottom(float x) const { return Top(x) - style_.Open * Swell(x); }

  vec3 At(float x, float y, float height) const {
    const vec3 p = SeenAt(head_, {x * style_.HalfWidth, y});
    return p + NormalOf(head_, p) * height;
  }

  Mesh Band(const Line& lower, const Line& upper, float height, float bulge) const {
    constexpr int kColumns = 18;
    Mesh mesh = Sheet(kColumns, 3, [&](float u, float v) {
      // The cosine crowds columns towards the corners, where the curves turn fastest.
      const float x = -std::cos(u * kPi);
      return Vertex{At(x, Mix(lower(x), upper(x), v), height + bulge * Swell(x * 1.1F) * Swell(2 * v - 1))};
    });
    // Where a band closes up, its own normals mean nothing.
    for (Vertex& vertex : mesh.Vertices) {
      const vec3 facing = NormalOf(head_, vertex.Position);
      const bool sound = bulge > 0 && glm::dot(vertex.Normal, facing) > 0.3F;
      vertex.Normal = sound ? glm::normalize(vertex.Normal + facing * 0.5F) : facing;
    }
    return mesh;
  }

  // Held by reference, so the figure must outlive the mouth.
  const Figure& figure_;
  Field head_;
  LipStyle style_;
  float fullness_;
};

}  // namespace

std::vector<FaceShape> LipShapes() {
  std::vector<FaceShape> shapes;
  for (const LipStyle& style : kStyles) shapes.push_back({"lips", style.Name, style.Title});
  return shapes;
}

void AddMouth(Shape& face, const Figure& figure) {
  const Mouth rest(figure, kStyles.front());
  Piece& lips = face.Add(rest.Lips(), Paint::Own, Surface::Skin);
  Piece& inside = face.Add(rest.Inside(), Paint::Own, Surface::Fabric);
  // Starts at 0 although that repeats the resting mesh, so the first shape exists too, with no
  // offsets.
  for (std::size_t i = 0; i < kStyles.size(); ++i) {
    const Mouth mouth(figure, kStyles[i]);
    lips.Variants[MorphName("head", "lips", i)] = mouth.Lips();
    inside.Variants[MorphName("head", "lips", i)] = mouth.Inside();
  }
}

}  // namespace Kivos::Pack
