/*
 * Checks the modelling kit by measuring the meshes it returns, not by comparing them with stored
 * ones. Sculpted fields are tested for closed surfaces and edge lengths, whole forms for signed
 * volume, and a cut for the volume and borders it leaves. The tests share the globe's field and
 * the volume sum but no mutable state, so they run in any order.
 */
#include <map>

#include <gtest/gtest.h>

#include "pack/art/kit/forms.h"
#include "pack/art/kit/sculpt.h"

namespace Kivos::Pack {
namespace {

constexpr float kRadius = 0.1F;
constexpr Box kRoom = {vec3(-0.25F), vec3(0.25F)};

float Globe(vec3 p) {
  return Ball(p, vec3(0), kRadius);
}

/// Positive only where the faces are wound to look outwards.
float Volume(const Mesh& mesh) {
  float sum = 0;
  for (const auto& [a, b, c] : mesh.Triangles) {
    // Six times the signed volume of the tetrahedron from the origin to the triangle. Over a
    // closed mesh the parts outside cancel, wherever the origin lies.
    sum += glm::dot(mesh.Vertices[a].Position, glm::cross(mesh.Vertices[b].Position, mesh.Vertices[c].Position));
  }
  return sum / 6;
}

TEST(ModellingKit, ASculptureIsWatertightOnItsFieldAndFinerWhereItCurves) {
  const Field lollipop = [](vec3 p) { return Blend(Globe(p), Limb(p, vec3(0), {0, 0.22, 0}, 0.012F, 0.012F), 0.03F); };
  const Mesh mesh = Sculpt(lollipop, kRoom, {.Cell = 0.004F});

  std::map<std::pair<std::uint32_t, std::uint32_t>, int> edges;
  float longestOnStick = 0;
  float longestOnGlobe = 0;
  for (const Triangle& triangle : mesh.Triangles) {
    for (int i = 0; i < 3; ++i) {
      // Edges are counted by direction. On a closed, evenly wound surface each occurs once, and
      // its neighbour runs along it the other way.
      ++edges[{triangle[i], triangle[(i + 1) % 3]}];
      const vec3 p = mesh.Vertices[triangle[i]].Position;
      ASSERT_NEAR(lollipop(p), 0, 1e-4);
      // The globe ends at y = 0.1 and the blend reaches little further, so above 0.15 there is
      // only the thin stick, which curves more and needs shorter edges.
      float& longest = p.y > 0.15F ? longestOnStick : longestOnGlobe;
      longest = std::max(longest, glm::distance(p, mesh.Vertices[triangle[(i + 1) % 3]].Position));
    }
  }
  for (const auto& [edge, uses] : edges) {
    ASSERT_EQ(uses, 1);
    ASSERT_TRUE(edges.contains({edge.second, edge.first}));
  }
  EXPECT_LT(longestOnStick, 0.6F * longestOnGlobe);
  EXPECT_LT(longestOnGlobe, 1.6F * Detail().Edge);
}

TEST(ModellingKit, EveryFormFacesOutwardsAndHasItsSize) {
  const float globe = 4 * kPi * kRadius * kRadius * kRadius / 3;
  const struct {
    const char* Name;
    Mesh Form;
    float Volume;
  } cases[] = {
      {"sculpted", Sculpt(Globe, kRoom), globe},
      {"simplified", Simplified(Sculpt(Globe, kRoom), 500), globe},
      {"bead", Bead(vec3(0), vec3(kRadius), 36), globe},
      {"mirrored", Mirrored(Bead({0.3, 0, 0}, vec3(kRadius), 36)), globe},
      {"ring", Tube(Ring(vec3(0), {1, 2, 3}, 1, 48), {.Radius = kRadius, .Sides = 24}),
       2 * kPi * kPi * kRadius * kRadius},
      {"cone", Placed(Lathe({{0, 0}, {1, 0}, {0, 3}}, 48), {1, 0, 0}, {0, 0, 1}), kPi},
  };
  // The ratio lets one tolerance serve all sizes, and a form turned inside out gives about -1. The
  // cone has radius 1 and height 3, hence pi * 3 / 3 = pi.
  for (const auto& [name, form, volume] : cases) EXPECT_NEAR(Volume(form) / volume, 1, 0.04) << name;
}

TEST(ModellingKit, ACutLosesNothingAndLeavesExactBorders) {
  const Mesh globe = Sculpt(Globe, kRoom);
  const Field level = Below(0.03F);
  const auto [lower, upper] = Split(globe, level);
  EXPECT_NEAR(Volume(lower) + Volume(upper), Volume(globe), 1e-7);

  const std::vector<Path> rims = BordersAlong(lower, level);
  ASSERT_EQ(rims.size(), 1U);
  EXPECT_TRUE(IsClosed(rims[0]));
  for (const vec3 p : rims[0]) EXPECT_NEAR(p.y, 0.03, 3e-5);

  // Cutting the rim at x = 0 leaves a half circle. Its radius is sqrt(0.1² - 0.03²) = 0.095, so
  // its ends lie about 0.19 apart.
  const std::vector<Path> opened = BordersAlong(Within(lower, {[](vec3 p) { return p.x; }}), level);
  ASSERT_EQ(opened.size(), 1U);
  EXPECT_GT(glm::distance(opened[0].front(), opened[0].back()), 0.18F);
}

}  // namespace
}  // namespace Kivos::Pack
