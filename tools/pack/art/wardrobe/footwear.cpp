#include "pack/art/wardrobe/cloth.h"
#include "pack/art/wardrobe/design.h"

namespace Kivos::Pack {
namespace {

constexpr Box kLeftFoot = {{0.02, -0.03, -0.1}, {0.2, 0.42, 0.2}};

auto Socks(float height) {
  return [height](const Figure& figure) {
    const Field top = Below(height);
    const Field form = [&figure](vec3 p) { return Blend(figure.TorsoAndLegs(p), figure.Foot(p), 0.03F) - 0.0022F; };
    const Cloth cloth(figure, form, kLeftFoot, {top}, {.Edge = 0.03F, .Tolerance = 0.0012F});
    const Field toe = [](vec3 p) { return 0.105F - p.z; };
    const Field heel = [](vec3 p) { return p.y + p.z - 0.015F; };
    Shape shape{.Covers = Below(height - 0.012F)};
    shape.Add(Paired(cloth.Fabric() + cloth.Edge(top, {.Lift = 0.001F})));
    shape.Add(Paired(cloth.Panel({toe}) + cloth.Panel({heel}) +
                     cloth.Panel({Above(height - 0.032F), Below(height - 0.022F)})),
              Paint::Trim);
    shape.Add(Paired(cloth.Panel({Above(height - 0.05F), Below(height - 0.04F)})), Paint::Accent);
    return shape;
  };
}

Shape Sneakers(const Figure& figure) {
  const Field last = [](vec3 p) {
    const float quarter = Limb(p, {0.11, 0.025, -0.014}, {0.11, 0.11, -0.012}, 0.052F, 0.046F);
    const float vamp = Limb(p, {0.11, 0.055, 0.005}, {0.115, 0.018, 0.105}, 0.043F, 0.04F);
    const float toe = Ellipsoid(p, {0.115, 0.012, 0.092}, {0.056, 0.042, 0.068});
    return Blend(Blend(quarter, vamp, 0.03F), toe, 0.03F);
  };
  const Field sole = [&](vec3 p) {
    return Clip(last({p.x, 0.018F, p.z}) - 0.004F, std::max(p.y - 0.022F, -0.005F - p.y), 0.012F);
  };
  const Field collar = [](vec3 p) { return p.y - 0.098F - 0.16F * p.z; };
  const Cloth upper(figure, last, kLeftFoot, {collar, Above(0.015F)}, {.Edge = 0.018F});
  Mesh laces;
  for (const float z : {0.048F, 0.067F, 0.086F}) {
    const auto across = [&](float t) {
      return Exit(last, {0.113F, 0.03F, z - 0.016F}, glm::normalize(vec3(t - 0.5F, 1, 0.42F)));
    };
    laces += Tube(Trace(4, across), {.Radius = 0.0042F, .Sides = 6});
  }
  Shape shape{.Covers = Below(0.075F)};
  shape.Add(Paired(upper.Fabric()));
  shape.Add(Paired(upper.Edge(collar, {.Width = 0.012F, .Lift = 0.004F})), Paint::Accent);
  shape.Add(Paired(Simplified(Sculpt(sole, kLeftFoot, {.Cell = 0.002F, .Tolerance = 0.0002F}), 600) + laces +
                   upper.Panel({[](vec3 p) { return 0.118F - p.z; }})),
            Paint::Trim);
  return shape;
}

}  // namespace

std::vector<Design> Footwear() {
  return {
      {"socks-0060-crew",
       "Two stripes, as tradition demands.",
       Socks(0.23F),
       {{"Crew Socks", 0xFAF7F0, 0xF2564D, 0x2F6BDF}}},
      {"socks-0061-knee", "All the way up.", Socks(0.385F), {{"Knee Socks", 0x30323B, 0xFAF7F0, 0xFAF7F0}}},
      {"shoes-0062-sneakers",
       "They go with everything.",
       Sneakers,
       {{"Red Sneakers", 0xE5484D, 0xFAF7F0, 0xFAF7F0}, {"White Sneakers", 0xE9E9EF, 0xFFFFFF, 0x2E9E6B}}},
  };
}

}  // namespace Kivos::Pack
