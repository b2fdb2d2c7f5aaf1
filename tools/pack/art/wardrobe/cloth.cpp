#include "pack/art/wardrobe/cloth.h"

namespace Kivos::Pack {
namespace {

/// The path with points put in on the surface wherever a step would cut under it, as over quilting, so that what runs
/// along it neither sinks into the ridges nor stands off the hollows.
Path Hugging(const Field& surface, const Path& path) {
  constexpr float kMostGap = 0.0015F;
  Path hugging;
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    hugging.push_back(path[i]);
    for (int k = 1; k < 4; ++k) {
      const vec3 between = glm::mix(path[i], path[i + 1], static_cast<float>(k) / 4);
      const vec3 onSurface = Project(surface, between);
      if (glm::distance(between, onSurface) > kMostGap) hugging.push_back(onSurface);
    }
  }
  if (!path.empty()) hugging.push_back(path.back());
  return hugging;
}

}  // namespace

Cloth::Cloth(const Figure& figure, Field form, const Box& bounds, std::vector<Field> cuts, const Detail& detail)
    : figure_(figure),
      form_(std::move(form)),
      cuts_(std::move(cuts)),
      fabric_(Within(Occluded(Sculpt(form_, bounds, detail), form_, 0.05F, vec3(0.5F)), cuts_)) {}

Mesh Cloth::Edge(const Field& cut, const Hem& hem) const {
  Mesh mesh;
  for (const Path& border : BordersAlong(fabric_, cut)) {
    // Short borders are tight curves, and need shorter steps.
    const bool tight = Resampled(border, 0.01F).size() < 45;
    mesh += EdgeAlong(Ironed(Resampled(border, hem.Ribbed || tight ? 0.0125F : 0.019F)), hem);
  }
  return mesh;
}

Mesh Cloth::EdgeAlong(const Path& border, const Hem& hem) const {
  const float roll = std::min(0.0012F + hem.Lift * 0.6F, hem.Width * 0.4F);
  // The cross-section as (distance in from the edge, height, tint), from the lining over the roll to the seam.
  const std::vector<vec3> section = {{0.004F, -0.004F, hem.Lining},
                                     {-roll, hem.Lift * 0.25F - 0.0008F, 0.88F},
                                     {roll * 0.3F, hem.Lift, 1},
                                     {hem.Width - roll, hem.Lift, 1},
                                     {hem.Width, -0.0018F, 0.55F}};
  const Field skin = figure_.SkinField();
  const int last = static_cast<int>(border.size()) - 1;
  // Where the edge does not go all the way round, the end of a lining would show.
  const int first = IsClosed(border) ? -1 : 0;
  const int rows = static_cast<int>(section.size()) - 1 - first;
  return Sheet(last, rows, [&](float u, float v) {
    const auto i = static_cast<std::size_t>(std::lround(u * last)) % (IsClosed(border) ? last : last + 1);
    const auto row = std::lround(v * rows) + first;
    const vec3 inwards = glm::normalize(glm::cross(NormalOf(form_, border[i]), TangentAt(border, i)));
    if (row < 0)
      return Vertex{.Position = Project(Grown(skin, -0.002F), border[i] + inwards * 0.012F),
                    .Tint = vec3(0.4F * hem.Lining)};
    const vec3 step = section[row];
    const vec3 p = Project(form_, Project(form_, border[i] + inwards * (step.x / 2)) + inwards * (step.x / 2));
    const float rib = hem.Ribbed && i % 2 == 1 ? 0.8F : 1;
    return Vertex{.Position = p + NormalOf(form_, p) * step.y, .Tint = vec3(step.z * rib)};
  });
}

Mesh Cloth::Panel(const std::vector<Field>& region) const {
  return Lifted(Within(fabric_, region), 0.0008F);
}

Mesh Cloth::Seam(const Field& line, const std::vector<Field>& region, float radius) const {
  const Section section = {
      .Radius = radius, .Up = [this](vec3 p) { return NormalOf(form_, p); }, .Sides = 4, .Shade = 0.7F};
  Mesh mesh;
  for (const Path& border : BordersAlong(Within(Within(fabric_, region), {line}), line)) {
    mesh += Tube(Hugging(form_, Resampled(border, 0.022F)), section);
  }
  return mesh;
}

Mesh Cloth::Buttons(const std::vector<vec2>& places, float radius, float height) const {
  const Mesh button =
      Lathe({{radius, -0.002}, {radius, radius * 0.25F}, {radius * 0.7F, radius * 0.5F}, {0, radius * 0.55F}}, 10);
  Mesh mesh;
  for (const vec2 place : places) {
    const vec3 p = SeenAt(form_, place);
    mesh += Placed(button, p + NormalOf(form_, p) * height, NormalOf(form_, p));
  }
  return mesh;
}

Field Cloth::Covers(float margin) const {
  return [form = form_, cuts = cuts_, margin](vec3 p) {
    float outside = form(p);
    for (const Field& cut : cuts) outside = std::max(outside, cut(p) + margin);
    return outside;
  };
}

}  // namespace Kivos::Pack
