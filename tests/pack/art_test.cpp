#include <gtest/gtest.h>

#include "pack/art/figure.h"
#include "pack/art/rig.h"
#include "pack/art/skeleton.h"
#include "pack/art/wardrobe/design.h"
#include "pack/motion/clips.h"

namespace Kivos::Pack {
namespace {

float ShareOf(Bone bone, vec3 p, Rig rig) {
  const Binding binding = Bind({.Position = p}, rig);
  EXPECT_NEAR(glm::dot(binding.Weights, glm::vec4(1)), 1, 1e-5);
  float share = 0;
  for (int i = 0; i < 4; ++i) share += binding.Joints[i] == static_cast<int>(bone) ? binding.Weights[i] : 0;
  return share;
}

TEST(PackArt, WhatLiesNearALimbDoesNotFollowIt) {
  const struct {
    const char* What;
    vec3 At;
    Rig Follows;
    Bone Mostly;
  } cases[] = {
      {"the inside of a sleeve", FromArm({0.3, -0.08, 0}), Rig::Cloth, Bone::LeftLowerArm},
      {"the front of a belt", {0, 0.82, 0.1}, Rig::Cloth, Bone::Hips},
      {"a jacket's side, beside the sleeve", {0.18, 0.92, 0}, Rig::Cloth, Bone::Spine},
      {"the inner calf", {-0.04, 0.3, 0}, Rig::Skin, Bone::RightLowerLeg},
      {"the chin", {0, 1.27, 0.1}, Rig::Skin, Bone::Head},
      {"a wide skirt, below the hand", {0.33, 0.5, 0}, Rig::Skirt, Bone::LeftUpperLeg},
  };
  for (const auto& [what, at, rig, bone] : cases) EXPECT_GT(ShareOf(bone, at, rig), 0.6) << what;
  EXPECT_EQ(ShareOf(Bone::LeftUpperArm, {0.18, 0.9, 0}, Rig::Cloth), 0);
  EXPECT_EQ(ShareOf(Bone::Head, {0, 1.25, 0.07}, Rig::Cloth), 0) << "a collar";
}

TEST(PackArt, ClothesStandOffTheSkinAndHideWhatIsUnderThem) {
  std::size_t count = 0;
  for (const auto family : {Shirts, Outerwear, Trousers, SkirtsAndDresses}) {
    for (const Design& design : family()) {
      // The bodies take turns, which halves the time.
      const BodyType type = kBodyTypes.at(++count % 2);
      const Figure& figure = Figure::Of(type);
      SCOPED_TRACE(design.Name + " on the " + LabelOf(type));
      const Shape shape = design.Build(figure);
      // Linings, which are dark, are meant to reach the skin.
      const auto sunken = [&](const Vertex& v) { return v.Tint.x > 0.65F && !(figure.Skin(v.Position) > 0.001F); };
      EXPECT_EQ(std::ranges::count_if(shape.Pieces.front().Geometry.Vertices, sunken), 0);
      ASSERT_TRUE(shape.Covers);
      const bool legwear = design.Layer == 0 && !design.Name.starts_with("dress");
      EXPECT_LT(shape.Covers(SeenAt(figure.SkinField(), {0.05, legwear ? 0.76 : 1.05}, -1)), 0);
      EXPECT_GT(shape.Covers(PositionOf(Bone::LeftFingers)), 0);
      EXPECT_GT(shape.Covers(SeenAt(figure.SkinField(), {0, 1.235})), 0) << "the throat";
    }
  }
}

/// How far the most stretched triangle of a mesh grows, along its longest edge, as the bones move it.
float WorstStretch(const Model& mesh, const std::array<glm::mat4, kBoneCount>& skinning) {
  std::vector<vec3> posed;
  for (std::size_t i = 0; i < mesh.Positions.size(); ++i) {
    glm::mat4 move(0);
    for (int k = 0; k < 4; ++k) move += mesh.Weights[i][k] * skinning.at(mesh.Joints[i][k]);
    posed.emplace_back(move * glm::vec4(mesh.Positions[i], 1));
  }
  const auto longest = [&mesh](const std::vector<vec3>& at, std::size_t first) {
    float length = 0;
    for (std::size_t k = 0; k < 3; ++k)
      length = std::max(length, glm::distance(at[mesh.Indices[first + k]], at[mesh.Indices[first + (k + 1) % 3]]));
    return length;
  };
  float worst = 0;
  for (std::size_t first = 0; first < mesh.Indices.size(); first += 3)
    worst = std::max(worst, longest(posed, first) - longest(mesh.Positions, first));
  return worst;
}

// With the arms up, the skin's own triangles stretch by 3 to 5 cm under the arms, and cloth that bridges the armpit by
// up to three times as much. Cloth that tears at the crease stretches single triangles by 18 to 25 cm into fins, as the
// jackets did under their sleeves.
TEST(PackArt, TopsStretchWithTheArmsUpWithoutTearing) {
  constexpr float kMostStretch = 0.15F;
  for (const BodyType type : kBodyTypes) {
    const std::vector<Frame> frames = StretchingFrames(type);
    for (const WearableInfo& info : ListWearables()) {
      const bool top = info.Layer > 0 || info.Subcategory == "dress";
      if (!top || !info.Id.ends_with("_skin0000")) continue;
      for (const Part& part : BuildWearable(info.Id, type).Parts) {
        for (const Frame& frame : frames) {
          EXPECT_LT(WorstStretch(part.Mesh, Skinning(frame.Pose)), kMostStretch)
              << info.Id << " on the " << LabelOf(type) << ", " << part.Name << ", " << frame.Clip->Name.toStdString()
              << " at " << frame.Time << " s";
        }
      }
    }
  }
}

TEST(PackArt, FaceShapesDifferAndTheFirstOfEachPartIsTheFaceAtRest) {
  const Body& body = BuildBody(BodyType::Female);
  std::string part;
  for (const FaceShape& shape : ListFaceShapes()) {
    float furthest = 0;
    for (const Part& piece : body.Parts) {
      for (const Morph& morph : piece.Mesh.Morphs) {
        if (!morph.Name.starts_with("head." + shape.Part) || !morph.Name.ends_with("_" + shape.Name)) continue;
        ASSERT_EQ(morph.Positions.size(), piece.Mesh.Positions.size());
        for (const vec3 offset : morph.Positions) furthest = std::max(furthest, glm::length(offset));
      }
    }
    if (std::exchange(part, shape.Part) != shape.Part) {
      EXPECT_EQ(furthest, 0) << shape.Name;
    } else {
      EXPECT_GT(furthest, 0.004) << shape.Name;
    }
  }
  EXPECT_THROW(BuildWearable("hat-9999-none_skin0000", BodyType::Male), std::invalid_argument);
}

}  // namespace
}  // namespace Kivos::Pack
