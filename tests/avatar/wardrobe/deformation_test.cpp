/*
 * Tests garment deformation on flat sheets, where each expected position can be worked out by
 * hand. A garment's vertices are moved along rays towards the body until they lie under the
 * garments it is given, then smoothed with their neighbours. The result is written into the shared
 * slot asset, where other garments meet it, until a reset restores the modelled shape. The log
 * tells whether a result was computed or remembered.
 */
#include <random>

#include "avatar/wardrobe/deformation/asset_collider.h"
#include "avatar/wardrobe/deformation/cached_deformable_mesh.h"
#include "avatar/wardrobe/deformation/raycast_deformer.h"
#include "support/runtime_test.h"

namespace Kivos::Avatars {
namespace {

using testing::ElementsAre;

/// A square that faces +z, at height `z`.
std::shared_ptr<Engine::Mesh> Sheet(float z, float halfSide) {
  auto mesh = std::make_shared<Engine::Mesh>();
  mesh->Vertices = {
      {-halfSide, -halfSide, z}, {halfSide, -halfSide, z}, {halfSide, halfSide, z}, {-halfSide, halfSide, z}};
  mesh->Normals.assign(4, {0, 0, 1});
  // The diagonal runs from 0 to 2, so these two vertices neighbour all the others, while 1 and 3
  // have only two neighbours each. The smoothing test depends on this.
  mesh->SubMeshes = {{{0, 1, 2, 0, 2, 3}}};
  return mesh;
}

/// A garment of one sheet, over a body at z = 0.
struct Garment {
  Garment(const QString& name, float z, float halfSide)
      : Slot(std::make_shared<Engine::SlotDataAsset>(name, *Sheet(z, halfSide))),
        Recipe(std::make_shared<Engine::Recipe>(name, name, std::vector<Engine::RecipeSlot>{{name, {}}})) {
    // The recipe knows its slot only by name, so the slot is registered before the mesh is made
    // from the recipe.
    Engine::PieceIndex::Global().Register(Slot);
    Mesh.emplace(Recipe, Sheet(0, 1), 5);
  }

  /// The slot asset's vertices during a build.
  VertexArray DeformedAgainst(const std::vector<DeformableGarment*>& others) {
    Mesh->PerformRaycastDeformation(others);
    // Copied before the reset, which puts the modelled vertices back into the same asset.
    VertexArray deformed = Slot->MeshData.Vertices;
    Mesh->ResetDeformedVerticesForSlotDataAssets();
    return deformed;
  }

  std::shared_ptr<Engine::SlotDataAsset> Slot;
  std::shared_ptr<Engine::Recipe> Recipe;
  // Other garments are handed raw pointers to this, so a Garment must stay in place while one is
  // deformed against it.
  std::optional<CachedDeformableMesh> Mesh;
};

using DeformationTest = Testing::RuntimeTest;

TEST_F(DeformationTest, TheNearestSearchGivesWhatBruteForceGivesTiesIncluded) {
  // On a coarse lattice most queries have several nearest vertices.
  std::mt19937 random(7);  // NOLINT(cert-msc51-cpp)
  const auto lattice = [&](int count, float step) {
    VertexArray points(count);
    for (glm::vec3& point : points) point = glm::vec3(random() % 12, random() % 12, random() % 12) * step;
    return points;
  };
  const VertexArray lookUp = lattice(900, 0.1F);
  const VertexArray search = lattice(3000, 0.05F);
  VertexArray normals;
  // Each normal carries the index of its look-up vertex in x, so a normal tells which vertex it
  // came from.
  for (std::size_t i = 0; i < lookUp.size(); ++i) normals.emplace_back(i, 0, 0);

  const NormalLookUpMap map(search, lookUp, normals);

  for (std::size_t k = 0; k < search.size(); ++k) {
    const auto nearest =
        std::ranges::min_element(lookUp, {}, [&](glm::vec3 point) { return glm::distance(point, search[k]); });
    ASSERT_EQ(map.GetCastNormalFromVertIndex(k).x, static_cast<float>(lookUp.begin() - nearest)) << "vertex " << k;
  }
}

TEST_F(DeformationTest, NeighboursAreDistinctAndInTriangleOrder) {
  // Vertex 2 meets 0 and 1 in the first triangle, then 0 again and 4 in the second. Vertex 3 is in
  // no triangle, which gives an empty result and a logged error.
  const std::uint32_t triangles[] = {0, 1, 2, 0, 2, 4};
  const NeighborMap map(triangles);
  const auto neighbors = map.GetNeighborsForVertIndex(2);
  EXPECT_THAT(std::vector(neighbors.begin(), neighbors.end()), ElementsAre(0, 1, 4));
  EXPECT_TRUE(map.GetNeighborsForVertIndex(3).empty());
  EXPECT_THAT(Log.Errors(), ElementsAre("Missing Vert Index: 3\\n4"));
}

TEST_F(DeformationTest, AVertexGoesUnderTheGarmentThatItsRayMeetsBeforeTheSkin) {
  struct Case {
    const char* What;
    float Inner, Outer, Skin, Expected;
  };
  // A moved vertex ends 0.01 below the outer sheet: 0.04 gives 0.03. At 0.035 it is already under
  // the sheet but nearer than that, so it moves too, while at 0.01 it stays. From 0.06 a skin at
  // 0.05 is met before the sheet, and from 0.30 the sheet is too far away.
  const Case cases[] = {
      {"poking through", 0.06F, 0.04F, 0, 0.03F}, {"just under it", 0.035F, 0.04F, 0, 0.03F},
      {"well under it", 0.01F, 0.04F, 0, 0.01F},  {"the skin comes first", 0.06F, 0.04F, 0.05F, 0.06F},
      {"out of reach", 0.30F, 0.04F, 0, 0.30F},
  };
  for (const Case& c : cases) {
    AssetCollider skin(std::make_unique<AssetMesh>("skin collision", Sheet(c.Skin, 1)));
    skin.SetActive(true);
    Garment inner("inner", c.Inner, 0.1F);
    Garment outer("outer", c.Outer, 1);
    const VertexArray original = inner.Slot->MeshData.Vertices;

    // All four vertices end at one height, so smoothing cannot alter z.
    for (const glm::vec3& vertex : inner.DeformedAgainst({&*outer.Mesh}))
      EXPECT_NEAR(vertex.z, c.Expected, 1e-5) << c.What;
    EXPECT_EQ(inner.Slot->MeshData.Vertices, original) << c.What;
    EXPECT_EQ(inner.DeformedAgainst({}), original) << "a garment that is not listed is not met";
  }
}

TEST_F(DeformationTest, MovedVerticesAreSmoothedInPlaceAndInOrder) {
  Garment inner("inner", 0.06F, 0.1F);
  Garment outer("outer", 0.04F, 1);
  const VertexArray deformed = inner.DeformedAgainst({&*outer.Mesh});
  // Vertex 0 averages itself and the others: (-0.1 + 0.1 + 0.1 - 0.1) / 4 = 0. Vertex 1 then uses
  // that new 0: (0 + 0.1 + 0.1) / 3. With the old -0.1 it would be 0.1 / 3.
  EXPECT_NEAR(deformed[0].x, 0, 1e-6);        // With all three others.
  EXPECT_NEAR(deformed[1].x, 0.2 / 3, 1e-6);  // With vertex 2, and vertex 0 where it now is.
}

TEST_F(DeformationTest, FiveResultsAreRememberedAndTheOldestGoesFirst) {
  Garment inner("inner", 0.06F, 0.1F);
  Garment a("a", 0.04F, 1);
  Garment b("b", 0.05F, 1);
  Garment c("c", 0.03F, 1);
  const auto computes = [&](const std::vector<DeformableGarment*>& others) {
    Log.Clear();
    inner.DeformedAgainst(others);
    return Log.Contains("Performing Deformation for inner");
  };

  // Five lists fill the memory. The order of garments tells lists apart, and the empty list takes
  // a place as well.
  const VertexArray first = inner.DeformedAgainst({&*a.Mesh});
  EXPECT_TRUE(computes({&*b.Mesh}));
  EXPECT_TRUE(computes({&*a.Mesh, &*b.Mesh}));
  EXPECT_TRUE(computes({&*b.Mesh, &*a.Mesh}));
  EXPECT_TRUE(computes({}));
  EXPECT_FALSE(computes({&*a.Mesh}));
  EXPECT_EQ(inner.DeformedAgainst({&*a.Mesh}), first);

  // The sixth list pushes out the one with a alone, although that was just used twice: age counts
  // from when a result was computed, not from its last use.
  EXPECT_TRUE(computes({&*c.Mesh}));
  EXPECT_FALSE(computes({&*b.Mesh}));
  EXPECT_TRUE(computes({&*a.Mesh}));
}

TEST_F(DeformationTest, AGarmentGoesUnderAnotherAsThatOneLiesAfterItsOwnDeformation) {
  Garment inner("inner", 0.07F, 0.1F);
  Garment middle("middle", 0.06F, 0.5F);
  Garment outer("outer", 0.04F, 1);
  const auto innerDepth = [&] {
    Log.Clear();
    const float depth = inner.DeformedAgainst({&*middle.Mesh, &*outer.Mesh}).front().z;
    return std::pair(depth, Log.Contains("Performing Deformation for inner"));
  };

  const auto [modelled, computed] = innerDepth();
  EXPECT_NEAR(modelled, 0.03F, 1e-5) << "under the outer garment, which the middle one pokes through";
  EXPECT_TRUE(computed);
  // The middle garment, under the outer one, computed and then remembered; both times the inner one follows it.
  for (const bool middleComputed : {true, false}) {
    Log.Clear();
    middle.Mesh->PerformRaycastDeformation(std::vector<DeformableGarment*>{&*outer.Mesh});
    // Checked before innerDepth, which clears the log again.
    EXPECT_EQ(Log.Contains("Performing Deformation for middle"), middleComputed);
    // A remembered result must be written into the slot asset just like a computed one, or the
    // inner garment would meet the modelled shape.
    EXPECT_NEAR(middle.Slot->MeshData.Vertices.front().z, 0.03F, 1e-5);
    const auto [depth, innerComputed] = innerDepth();
    EXPECT_NEAR(depth, 0.02F, 1e-5) << "under the middle garment, now that it is under the outer one";
    EXPECT_EQ(innerComputed, middleComputed) << "a result is remembered for the shapes that it was made against";
    // Only now, since the inner garment had to meet the middle one while it was deformed: 0.03
    // less 0.01 gives 0.02.
    middle.Mesh->ResetDeformedVerticesForSlotDataAssets();
  }
  EXPECT_FALSE(innerDepth().second) << "nor is the first one forgotten";
}

}  // namespace
}  // namespace Kivos::Avatars
