/*
 * Swaps the mesh that supplies normals for deformation for a copy with an altered number of
 * normals, then puts a jacket on over a shirt. The jacket must still be worn and the build
 * succeed, with one logged error and no deformation.
 */
#include "avatar_test.h"
#include "engine/character/character.h"

namespace Kivos::Avatars {
namespace {

using CachingCollisionSystemTest = AvatarTest;

TEST_F(CachingCollisionSystemTest, ALookUpMeshWithoutOneNormalForEachVertexOnlyStopsDeformation) {
  const QString jacket = OpenJacket();
  for (const int extra : {-1, 1}) {
    Load("female", {Ids("shirt").front()});
    auto broken = std::make_shared<Engine::Mesh>(*Context().UmaMap().LoadMeshResource("female normal look up"));
    broken->Normals.resize(broken->Normals.size() + extra);
    Models::BodyTypeContainer resources;
    resources.Resources["female normal look up"] = broken;
    Context().UmaMap().AddMeshResources(resources);
    // Cleared once the shirt is on and the mesh replaced, so that the checks below see only what
    // wearing the jacket logs.
    Log.Clear();

    Wear(jacket);
    EXPECT_TRUE(Actor().IsWearingAsset(jacket));
    EXPECT_FALSE(Actor().Avatar().BuildError());
    EXPECT_THAT(Log.Errors(),
                testing::ElementsAre(QString("The mesh \"female normal look up\" has %1 normals for %2 vertices, so "
                                             "garments are not deformed")
                                         .arg(broken->Normals.size())
                                         .arg(broken->Vertices.size())));
    EXPECT_FALSE(Log.Contains("Performing Deformation"));
  }
}

}  // namespace
}  // namespace Kivos::Avatars
