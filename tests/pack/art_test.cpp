#include <array>
#include <map>
#include <optional>
#include <ranges>
#include <set>
#include <tuple>

#include <gtest/gtest.h>

#include "pack/art/figure.h"
#include "pack/art/rig.h"
#include "pack/art/skeleton.h"
#include "pack/art/wardrobe/design.h"
#include "pack/motion/clips.h"
#include "pack/motion/moves.h"
#include "posed_pieces.h"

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

/// What the bones do to a point with these weights.
glm::mat4 MoveOf(glm::u8vec4 joints, glm::vec4 weights, const std::array<glm::mat4, kBoneCount>& skinning) {
  glm::mat4 move(0);
  for (int k = 0; k < 4; ++k) move += weights[k] * skinning.at(joints[k]);
  return move;
}

/// How far the most stretched triangle of a mesh grows, along its longest edge, as the bones move it.
float WorstStretch(const Model& mesh, const std::array<glm::mat4, kBoneCount>& skinning) {
  std::vector<vec3> posed;
  for (std::size_t i = 0; i < mesh.Positions.size(); ++i) {
    posed.emplace_back(MoveOf(mesh.Joints[i], mesh.Weights[i], skinning) * glm::vec4(mesh.Positions[i], 1));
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

/// The frames that move cloth the most: standing at ease, the hands on the hips, the cheer's highest, the dance's
/// widest.
std::vector<std::array<glm::mat4, kBoneCount>> Straining(BodyType type) {
  const auto pose = [type](std::string_view name) {
    return Skinning(Solve(std::ranges::find(Moves(), name, &Move::Name)->At(type, 0)));
  };
  std::vector<std::array<glm::mat4, kBoneCount>> frames = {pose("idle"), pose("hero")};
  for (const Frame& frame : StretchingFrames(type)) frames.push_back(Skinning(frame.Pose));
  return frames;
}

// With the arms up, the skin's own triangles stretch by 3 to 5 cm under the arms, and cloth that bridges the armpit by
// up to three times as much. Cloth that tears at the crease stretches single triangles by 18 to 25 cm into fins, as the
// jackets did under their sleeves. Straps lie on the trunk, and stretch hardly at all.
TEST(PackArt, TopsAndStrapsStretchWithTheArmsUpWithoutTearing) {
  for (const BodyType type : kBodyTypes) {
    const std::vector<Frame> frames = StretchingFrames(type);
    for (const WearableInfo& info : ListWearables()) {
      const bool top = info.Layer > 0 || info.Subcategory == "dress";
      if (!(top || info.Slot == "bag") || !info.Id.ends_with("_skin0000")) continue;
      const float most = top ? 0.15F : 0.03F;
      for (const Part& part : BuildWearable(info.Id, type).Parts) {
        for (const Frame& frame : frames) {
          EXPECT_LT(WorstStretch(part.Mesh, Skinning(frame.Pose)), most)
              << info.Id << " on the " << LabelOf(type) << ", " << part.Name << ", " << frame.Clip->Name.toStdString()
              << " at " << frame.Time << " s";
        }
      }
    }
  }
}

// Cloth that lies on the skin neither sinks into it nor lifts off it as the body moves. Taking the weights of skin
// several centimetres round it, the sports bra sank into the sides with the hands on the hips, and the briefs tore with
// the arms up.
TEST(PackArt, ClothOnTheSkinMovesAsTheSkinUnderIt) {
  for (const BodyType type : kBodyTypes) {
    const Field skin = Figure::Of(type).SkinField();
    const auto frames = Straining(type);
    for (const char* id : {"underwearTop-0003-bra", "underwearBottom-0001-boxers", "underwearBottom-0002-panties",
                           "pants-0025-leggings"}) {
      int sunk = 0;
      int lifted = 0;
      for (const Part& part : BuildWearable(id + std::string("_skin0000"), type).Parts) {
        const Model& mesh = part.Mesh;
        for (std::size_t i = 0; i < mesh.Positions.size(); ++i) {
          const vec3 p = mesh.Positions[i];
          const float gap = skin(p);
          if (gap < 0 || gap > 0.03F) continue;
          const vec3 under = Project(skin, p);
          const Binding binding = Bind({.Position = under}, Rig::Skin);
          for (const auto& skinning : frames) {
            const glm::mat4 skinMove = MoveOf(binding.Joints, binding.Weights, skinning);
            const vec3 normal = glm::normalize(vec3(skinMove * glm::vec4(NormalOf(skin, under), 0)));
            const vec3 posed = MoveOf(mesh.Joints[i], mesh.Weights[i], skinning) * glm::vec4(p, 1);
            const float after = glm::dot(posed - vec3(skinMove * glm::vec4(under, 1)), normal);
            sunk += after < 0.3F * gap - 0.001F ? 1 : 0;
            lifted += after > gap + 0.01F ? 1 : 0;
          }
        }
      }
      EXPECT_EQ(sunk, 0) << id << " on the " << LabelOf(type);
      EXPECT_EQ(lifted, 0) << id << " on the " << LabelOf(type);
    }
  }
}

/// How many metres of cloth one unit of a triangle's texture covers, the way that it is drawn out most and the way that
/// it is squeezed most.
glm::vec2 MetresPerTexture(const Model& mesh, std::size_t first) {
  const auto at = [&](std::size_t k) { return mesh.Indices[first + k]; };
  const glm::vec2 du = mesh.Uvs[at(1)] - mesh.Uvs[at(0)];
  const glm::vec2 dv = mesh.Uvs[at(2)] - mesh.Uvs[at(0)];
  const float det = du.x * dv.y - dv.x * du.y;
  if (std::abs(det) < 1e-12F) return glm::vec2(INFINITY, 0);
  const vec3 e1 = mesh.Positions[at(1)] - mesh.Positions[at(0)];
  const vec3 e2 = mesh.Positions[at(2)] - mesh.Positions[at(0)];
  // The derivatives of the position along u and along v, and the axes of what they span.
  const vec3 alongU = (e1 * dv.y - e2 * du.y) / det;
  const vec3 alongV = (e2 * du.x - e1 * dv.x) / det;
  const float a = glm::dot(alongU, alongU), b = glm::dot(alongU, alongV), c = glm::dot(alongV, alongV);
  const float spread = std::sqrt((a - c) * (a - c) / 4 + b * b);
  return {std::sqrt((a + c) / 2 + spread), std::sqrt(std::max((a + c) / 2 - spread, 0.0F))};
}

// A print is laid flat with as much texture to the metre everywhere on a piece. Across the shoulders, broad and
// shallow, where the trunk's height runs out, it was laid out a line of it over centimetres of cloth: the flannel's
// plaid smeared pale at the shoulder, the party dress's stars ran into streaks. Laid round the head's axis, the wizard
// hat's stars were drawn out up its tip, which bends over; sheared over rather than bent, its cone was pressed together
// on the inside of the bend, and its stars with it. Laid round a thigh's girth, the leggings' stars were squeezed into
// streaks at the ankles. Under the arms, laid by the height and the width, the print ran unchanged from the front to
// the back of the hollow, which the raised arm draws out to twice its area: the party dress's stars ran into streaks
// there; a plain gusset takes the hollow, and shows no print to draw out.
TEST(PackArt, PrintsKeepTheirSizeEverywhere) {
  const auto tops = [](const WearableInfo& info) { return info.Layer > 0 || info.Subcategory == "dress"; };
  const auto legs = [](const WearableInfo& info) { return info.Slot == "legs" && info.Subcategory != "skirt"; };
  const struct {
    const char* Where;
    std::function<bool(const WearableInfo&)> Wearing;
    std::function<bool(vec3)> Within;
    bool Posed = false;  ///< Judged in the poses that stretch tops the most too.
  } cases[] = {
      {"over the shoulders", tops,
       [](vec3 c) { return c.y > 1.1F && std::abs(c.x) > 0.08F && std::abs(c.x) < 0.145F; }},
      {"up the tip", [](const WearableInfo& info) { return info.Id.starts_with("hat-0074-wizard"); },
       [](vec3 c) { return c.y > 1.69F; }},
      {"at the ankles", [](const WearableInfo& info) { return info.Id.starts_with("pants-0025-leggings"); },
       [](vec3 c) { return c.y < 0.25F; }},
      {"down the shins", legs, [](vec3 c) { return c.y > 0.2F && c.y < 0.5F; }},
      {"under the arms", [](const WearableInfo& info) { return info.Id.starts_with("dress-0041-party"); },
       [](vec3 c) { return std::abs(PastArmpit(c)) < 0.03F && c.y > 1.0F && c.y < 1.15F && std::abs(c.z) < 0.04F; },
       true},
  };
  for (const BodyType type : kBodyTypes) {
    std::vector<std::optional<std::array<glm::mat4, kBoneCount>>> poses = {std::nullopt};
    for (const Frame& frame : StretchingFrames(type)) poses.emplace_back(Skinning(frame.Pose));
    for (const WearableInfo& info : ListWearables()) {
      for (const auto& [where, wearing, within, posed] : cases) {
        if (!wearing(info)) continue;
        for (const Part& part : BuildWearable(info.Id, type).Parts) {
          if (part.Texture.isNull()) continue;
          std::vector<float> scales;
          for (std::size_t first = 0; first < part.Mesh.Indices.size(); first += 3)
            scales.push_back(MetresPerTexture(part.Mesh, first).x);
          std::ranges::nth_element(scales, scales.begin() + std::ssize(scales) / 2);
          const float usual = scales[scales.size() / 2];
          for (const auto& pose : poses) {
            if (pose && !posed) continue;
            Model mesh = part.Mesh;
            for (std::size_t i = 0; pose && i < mesh.Positions.size(); ++i)
              mesh.Positions[i] = MoveOf(mesh.Joints[i], mesh.Weights[i], *pose) * glm::vec4(mesh.Positions[i], 1);
            std::vector<glm::vec2> there;
            for (std::size_t first = 0; first < mesh.Indices.size(); first += 3) {
              const auto at = [&](std::size_t k) { return mesh.Indices[first + k]; };
              const vec3 rest = part.Mesh.Positions[at(0)] + part.Mesh.Positions[at(1)] + part.Mesh.Positions[at(2)];
              if (!within(rest / 3.0F)) continue;
              const bool plain = mesh.Uvs[at(0)] == mesh.Uvs[at(1)] && mesh.Uvs[at(0)] == mesh.Uvs[at(2)];
              there.push_back(plain ? glm::vec2(usual) : MetresPerTexture(mesh, first));
            }
            if (there.empty()) continue;
            const auto drawnOut = std::ranges::count_if(there, [&](glm::vec2 scale) { return scale.x > 2.5F * usual; });
            const auto squeezed = std::ranges::count_if(there, [&](glm::vec2 scale) { return scale.y < usual / 2; });
            const auto most = 0.2F * static_cast<float>(there.size());
            const std::string which =
                info.Id + " on the " + LabelOf(type) + ", " + part.Name + ", " + where + (pose ? ", posed" : "") + ": ";
            EXPECT_LT(static_cast<float>(drawnOut), most)
                << which << drawnOut << " of " << there.size() << " triangles drawn out";
            EXPECT_LT(static_cast<float>(squeezed), most)
                << which << squeezed << " of " << there.size() << " triangles squeezed";
          }
        }
      }
    }
  }
}

// Between the legs the skin nearest to loose trousers can be the other leg's. Cloth on one leg that took weights from
// it stepped in at the inner knee as the legs moved apart.
TEST(PackArt, ClothOnOneLegNeverFollowsTheOther) {
  const std::array legs = {Bone::LeftUpperLeg,  Bone::LeftLowerLeg,  Bone::LeftFoot,  Bone::LeftToes,
                           Bone::RightUpperLeg, Bone::RightLowerLeg, Bone::RightFoot, Bone::RightToes};
  for (const BodyType type : kBodyTypes) {
    for (const WearableInfo& info : ListWearables()) {
      // Skirts hang from the hips, and both thighs carry them.
      if (info.Slot != "legs" || info.Subcategory == "skirt" || !info.Id.ends_with("_skin0000")) continue;
      int astray = 0;
      for (const Part& part : BuildWearable(info.Id, type).Parts) {
        const Model& mesh = part.Mesh;
        for (std::size_t i = 0; i < mesh.Positions.size(); ++i) {
          const vec3 p = mesh.Positions[i];
          if (p.y > 0.55F || std::abs(p.x) < 0.03F) continue;
          for (int k = 0; k < 4; ++k) {
            const auto bone = static_cast<Bone>(mesh.Joints[i][k]);
            const bool otherLeg = std::ranges::find(legs, bone) != legs.end() && PositionOf(bone).x * p.x < 0;
            astray += otherLeg && mesh.Weights[i][k] > 0 ? 1 : 0;
          }
        }
      }
      EXPECT_EQ(astray, 0) << info.Id << " on the " << LabelOf(type);
    }
  }
}

// Stripes, seams, hems and prints move with the point of cloth under them. Weighed where they lie, a few millimetres
// off the cloth, they took other weights than it near the armpit: in the cheer the varsity's sleeve seam parted from
// the sleeve by 3.5 cm, and the tank's stripes and bindings from the tank by 1 cm. What is left, up to 4 mm at the
// armpit, is lost in keeping four bones a vertex where the cloth's corners take more between them. Piping laid along a
// seam moves with the cloth on the seam beside each of its points: its edges, a few millimetres to either side, would
// otherwise take weights as far apart as the cloth there, which folds at the front of the armpit.
TEST(PackArt, WhatLiesOnClothMovesWithIt) {
  // The point of the cloth nearest to `p`, as its triangle's first index and the shares of its corners.
  const auto under = [](const Model& cloth, vec3 p) -> std::optional<std::pair<std::size_t, vec3>> {
    float nearest = 0.008F;
    std::optional<std::pair<std::size_t, vec3>> found;
    for (std::size_t first = 0; first < cloth.Indices.size(); first += 3) {
      const glm::mat3 corners(cloth.Positions[cloth.Indices[first]], cloth.Positions[cloth.Indices[first + 1]],
                              cloth.Positions[cloth.Indices[first + 2]]);
      if (glm::distance(p, corners[0]) > 0.05F) continue;
      const vec3 at = NearestOnTriangle(p, corners[0], corners[1], corners[2]);
      if (const float distance = glm::distance(p, corners * at); distance < nearest) {
        nearest = distance;
        found = {first, at};
      }
    }
    return found;
  };
  for (const BodyType type : kBodyTypes) {
    const Figure& figure = Figure::Of(type);
    const auto frames = Straining(type);
    for (const auto family : {Underwear, Shirts, Outerwear, Trousers}) {
      for (const Design& design : family()) {
        Shape shape = design.Build(figure);
        shape.Body = &figure;
        // What lies on the cloth is made of another material, so that it comes out as a part of its own, and what is
        // laid along a line of a third; pieces cut from the same cloth are the cloth.
        const Surface other = shape.Pieces.front().Material == Surface::Metal ? Surface::Glossy : Surface::Metal;
        Field line;
        for (Piece& piece : shape.Pieces | std::views::drop(1)) {
          if (piece.Joined) {
            piece.Material = shape.Pieces.front().Material;
          } else {
            piece.Material = piece.Along ? Surface::Skin : other;
          }
          if (piece.Along) line = piece.Along;
        }
        const Rig follows = shape.Pieces.front().Follows;
        std::erase_if(shape.Pieces, [&](const Piece& piece) { return piece.Follows != follows; });
        const std::vector<Part> parts = Finish(shape, {});
        if (parts.size() < 2) continue;
        const Model& cloth = parts[0].Mesh;
        float worst = 0;
        for (const Part& part : parts | std::views::drop(1)) {
          const Model& on = part.Mesh;
          for (std::size_t i = 0; i < on.Positions.size(); ++i) {
            const vec3 p = on.Positions[i];
            auto found = under(cloth, p);
            // On the line, at the point of the cloth nearest to it, found by turns.
            for (int round = 0; part.Material == Surface::Skin && found && round < 2; ++round) {
              const std::size_t first = found->first;
              const glm::mat3 corners(cloth.Positions[cloth.Indices[first]], cloth.Positions[cloth.Indices[first + 1]],
                                      cloth.Positions[cloth.Indices[first + 2]]);
              found = under(cloth, Project(line, corners * found->second));
            }
            if (!found) continue;
            for (const auto& skinning : frames) {
              vec3 withCloth(0);
              for (int k = 0; k < 3; ++k) {
                const std::uint32_t corner = cloth.Indices[found->first + k];
                withCloth += found->second[k] *
                             vec3(MoveOf(cloth.Joints[corner], cloth.Weights[corner], skinning) * glm::vec4(p, 1));
              }
              const vec3 own = MoveOf(on.Joints[i], on.Weights[i], skinning) * glm::vec4(p, 1);
              worst = std::max(worst, glm::distance(own, withCloth));
            }
          }
        }
        EXPECT_LT(worst, 0.004F) << design.Name << " on the " << LabelOf(type);
      }
    }
  }
}

// A sleeve sewn on runs on as one line with the body as the arms move: at each point of the seam where it runs straight
// at rest, it still opens wider than a right angle between its neighbours along it. Where the varsity's seam runs out
// under the arm, it sank in the cheer 1 to 1.5 cm below its neighbours, a V of 62 degrees on the man, into a tooth of
// the sleeve's cloth below the piping; on the woman it came to a V of 39 degrees, at the side, and 46 to 66 under
// the arm. Now the sharpest are 93 and 92. Where it runs out at the side, the first row of the woman's body cloth
// inside it, 3.8 mm in, took 0.06 to 0.08 less of the arm than the seam, and in the cheer it passed the seam: 6
// triangles turned over there under her left arm, into a ragged V of the piping where the seam meets the outline from
// the front, and 2 under her right one, a step. Held to the seam within 2.5 cm, it turns over nowhere there.
TEST(PackArt, SleeveSeamsRunAsOneLineAsTheArmsMove) {
  constexpr float kOnTheLine = 0.0005F;
  int judged = 0;
  for (const BodyType type : kBodyTypes) {
    const Figure& figure = Figure::Of(type);
    const auto frames = Straining(type);
    for (const Design& design : Outerwear()) {
      Shape shape = design.Build(figure);
      shape.Body = &figure;
      Field line;
      for (Piece& piece : shape.Pieces | std::views::drop(1)) {
        if (!piece.Joined) piece.Material = Surface::Metal;  // A part apart from the cloth.
        if (piece.Along) line = piece.Along;
      }
      // Sleeves cut apart from the body and sewn on.
      if (!line || std::ranges::none_of(shape.Pieces, &Piece::Joined)) continue;
      const Model cloth = Finish(shape, {}).front().Mesh;
      // The points of the seam, one for each place, and their neighbours along it.
      std::map<std::tuple<int, int, int>, std::size_t> places;
      std::vector<std::uint32_t> vertexOf;
      std::vector<std::set<std::size_t>> along;
      const auto pointOf = [&](std::uint32_t vertex) -> std::optional<std::size_t> {
        const vec3 p = cloth.Positions[vertex];
        if (std::abs(line(p)) >= kOnTheLine) return std::nullopt;
        const glm::ivec3 key(glm::round(p * 1e4F));
        const auto [place, added] = places.try_emplace({key.x, key.y, key.z}, vertexOf.size());
        if (added) {
          vertexOf.push_back(vertex);
          along.emplace_back();
        }
        return place->second;
      };
      for (std::size_t first = 0; first < cloth.Indices.size(); first += 3) {
        for (std::size_t k = 0; k < 3; ++k) {
          const auto from = pointOf(cloth.Indices[first + k]);
          const auto to = pointOf(cloth.Indices[first + (k + 1) % 3]);
          if (from && to && *from != *to) {
            along[*from].insert(*to);
            along[*to].insert(*from);
          }
        }
      }
      ASSERT_GT(vertexOf.size(), 50U) << design.Name << ": the seam";
      for (std::size_t f = 0; f < frames.size(); ++f) {
        const auto posed = [&](std::size_t point) {
          const std::uint32_t v = vertexOf[point];
          return vec3(MoveOf(cloth.Joints[v], cloth.Weights[v], frames[f]) * glm::vec4(cloth.Positions[v], 1));
        };
        float sharpest = 180;
        for (std::size_t point = 0; point < along.size(); ++point) {
          // The two neighbours that lie furthest round from each other, on either side of it.
          const auto angle = [&](auto at, std::size_t a, std::size_t b) {
            const vec3 p = at(point);
            return glm::degrees(
                std::acos(glm::clamp(glm::dot(glm::normalize(at(a) - p), glm::normalize(at(b) - p)), -1.0F, 1.0F)));
          };
          const auto rest = [&](std::size_t q) { return cloth.Positions[vertexOf[q]]; };
          float straightest = 0;
          std::pair<std::size_t, std::size_t> sides;
          for (const std::size_t a : along[point]) {
            for (const std::size_t b : along[point]) {
              if (a < b && angle(rest, a, b) > straightest) {
                straightest = angle(rest, a, b);
                sides = {a, b};
              }
            }
          }
          if (straightest < 150) continue;
          ++judged;
          sharpest = std::min(sharpest, angle(posed, sides.first, sides.second));
        }
        EXPECT_GT(sharpest, 90) << design.Name << " on the " << LabelOf(type) << ", frame " << f;
        // Nor does the cloth within 1 cm of it turn over where it runs out at the side, from 4 cm behind to 6 cm in
        // front: a triangle turns over where its face, posed, points against its face at rest as its corners' bones
        // turn it. Slivers less than half a millimetre across are left out; their faces are no guide.
        int turned = 0;
        for (std::size_t first = 0; first < cloth.Indices.size(); first += 3) {
          const std::array corners = {cloth.Indices[first], cloth.Indices[first + 1], cloth.Indices[first + 2]};
          const auto atTheSide = [&](std::uint32_t v) {
            const vec3 p = cloth.Positions[v];
            return std::abs(line(p)) < 0.01F && p.y > 1.1F && p.z > -0.04F && p.z < 0.06F;
          };
          if (!std::ranges::all_of(corners, atTheSide)) continue;
          std::array<vec3, 3> rest{};
          std::array<vec3, 3> moved{};
          glm::mat4 turn(0);
          for (std::size_t k = 0; k < 3; ++k) {
            const std::uint32_t v = corners.at(k);
            const glm::mat4 move = MoveOf(cloth.Joints[v], cloth.Weights[v], frames[f]);
            rest.at(k) = cloth.Positions[v];
            moved.at(k) = vec3(move * glm::vec4(rest.at(k), 1));
            turn += move / 3.0F;
          }
          const vec3 face = glm::cross(rest[1] - rest[0], rest[2] - rest[0]);
          const float longest = std::max(
              {glm::distance(rest[0], rest[1]), glm::distance(rest[1], rest[2]), glm::distance(rest[2], rest[0])});
          if (glm::length(face) < 0.0005F * longest) continue;
          turned += glm::dot(glm::mat3(turn) * face, glm::cross(moved[1] - moved[0], moved[2] - moved[0])) < 0;
        }
        EXPECT_EQ(turned, 0) << design.Name << " on the " << LabelOf(type) << ", frame " << f
                             << ": triangles turned over at the side";
      }
    }
  }
  EXPECT_GT(judged, 100) << "the seams' points";
}

// A sock's heel is a cup round the back of the foot. Cut by a plane that reached under the arch and up the sides, it
// showed from in front as a red sliver at the inner foot, once the toes turned out with the hands on the hips.
TEST(PackArt, SockHeelsCannotBeSeenFromInFront) {
  for (const BodyType type : kBodyTypes) {
    const Figure& figure = Figure::Of(type);
    const auto frames = Straining(type);
    for (const Design& design : Footwear()) {
      if (!design.Name.starts_with("socks")) continue;
      Shape shape = design.Build(figure);
      shape.Body = &figure;
      // The heel and the toe are trim, drawn in a material of their own so that they come out as a part.
      for (Piece& piece : shape.Pieces) piece.Material = piece.Color == Paint::Trim ? Surface::Metal : piece.Material;
      for (const Part& part : Finish(shape, {})) {
        if (part.Material != Surface::Metal) continue;
        const Model& mesh = part.Mesh;
        for (std::size_t frame = 0; frame < 2; ++frame) {
          int seen = 0;
          for (std::size_t i = 0; i < mesh.Positions.size(); ++i) {
            if (mesh.Positions[i].z > 0.05F || mesh.Positions[i].y > 0.15F) continue;  // The toe and the stripe.
            const glm::mat4 move = MoveOf(mesh.Joints[i], mesh.Weights[i], frames[frame]);
            const vec3 at = move * glm::vec4(mesh.Positions[i], 1);
            const vec3 normal = move * glm::vec4(mesh.Normals[i], 0);
            // The eye of the pictures from in front.
            seen += glm::dot(normal, vec3(0, 1, 4.1) - at) > 0 ? 1 : 0;
          }
          EXPECT_EQ(seen, 0) << design.Name << " on the " << LabelOf(type) << (frame == 0 ? ", at rest" : ", hero");
        }
      }
    }
  }
}

/// A toe cap hides the toe from in front, down to the sole. Cut straight down, it ended in front of the toe's widest
/// part, which showed beside it just above the sole in the upper's colour, a step of 5.5 to 7.5 mm.
TEST(PackArt, ToeCapsHideTheToeFromInFront) {
  constexpr float kPixel = 0.0005F;
  constexpr int kSize = 240;
  constexpr glm::vec2 kCorner = {0.055F, 0};
  constexpr float kSole = 0.022F;  // The height of its top.
  constexpr float kAboveTheSole = 0.002F;
  constexpr int kMostBeside = 3;
  for (const BodyType type : kBodyTypes) {
    for (const Design& design : Footwear()) {
      const Shape shape = design.Build(Figure::Of(type));
      // The upper is the first piece and the toe cap the last, as the only other piece of the trim's paint.
      const auto trim = std::ranges::count(shape.Pieces, Paint::Trim, &Piece::Color);
      if (trim < 2 || shape.Pieces.back().Color != Paint::Trim) continue;
      DepthBuffer drawn(kSize, kSize);
      for (std::size_t p = 0; p < shape.Pieces.size(); ++p) {
        const Mesh& mesh = shape.Pieces[p].Geometry;
        std::vector<vec3> at;
        for (const Vertex& vertex : mesh.Vertices) {
          at.emplace_back((vertex.Position - vec3(kCorner, 0)) / vec3(kPixel, kPixel, 1));
        }
        std::vector<std::uint32_t> corners;
        for (const Triangle& triangle : mesh.Triangles) corners.insert(corners.end(), triangle.begin(), triangle.end());
        // The left shoe alone.
        drawn.Draw(static_cast<int>(p), at, corners, false,
                   [&](std::size_t t) { return mesh.Vertices[mesh.Triangles[t][0]].Position.x > 0; });
      }
      // Just above the sole, on either side of the cap.
      const int cap = static_cast<int>(shape.Pieces.size()) - 1;
      int widest = 0;
      for (int y = static_cast<int>(kSole / kPixel); y < static_cast<int>((kSole + kAboveTheSole) / kPixel); ++y) {
        const auto piece = [&](int x) { return drawn.Samples()[std::size_t(y) * kSize + x].Piece; };
        int inside = 0;
        int outside = 0;
        for (int x = 0; x < kSize && piece(x) != cap; ++x) inside += piece(x) == 0 ? 1 : 0;
        for (int x = kSize - 1; x >= 0 && piece(x) != cap; --x) outside += piece(x) == 0 ? 1 : 0;
        widest = std::max({widest, inside, outside});
      }
      EXPECT_LE(widest, kMostBeside) << design.Name << " on the " << LabelOf(type) << " body: pixels of "
                                     << kPixel * 1000 << " mm of the upper beside the toe cap from in front";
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
