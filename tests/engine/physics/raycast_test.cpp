/*
 * Casts rays at mesh colliders and checks what they meet, where and at what distance. Collide
 * places a mesh at a depth and on a layer, and Cast sends a single ray through RaycastBatch, so
 * single rays and large batches take the same path. Most tests use the shared Wall, which faces
 * +z, and the ray Inwards, which comes from z = 5.
 */
#include "engine/physics/raycast.h"

#include "support/runtime_test.h"
#include "support/shapes.h"

namespace Kivos::Engine {
namespace {

using namespace Testing;

class RaycastTest : public RuntimeTest {
 protected:
  static MeshCollider& Collide(std::shared_ptr<Mesh> mesh, float z, int layer) {
    GameObject& object = GameObject::Create("Collider");
    object.SetLayer(layer);
    object.Transform().SetPosition({0, 0, z});
    auto& collider = object.AddComponent<MeshCollider>();
    collider.SetSharedMesh(std::move(mesh));
    return collider;
  }

  static RaycastHit Cast(RaycastCommand ray) { return RaycastBatch({&ray, 1}).front(); }

  std::shared_ptr<Mesh> Wall = Rectangle({-1, -1}, {1, 1});
  // The direction has length 2 on purpose of the checks below: distances are expected in world
  // units, so a wall at z = 0 is 5 away, not 2.5.
  RaycastCommand Inwards{{0.3F, 0.2F, 5}, {0, 0, -2}};
};

TEST_F(RaycastTest, MeetsTheNearestFrontFaceOnTheLayersAskedFor) {
  MeshCollider& far = Collide(Wall, 0, 12);
  MeshCollider& near = Collide(Wall, 1, 11);
  // This wall is closer to the ray's origin than the one to be met, but its layer 2 is not among
  // the default layers.
  Collide(Wall, 2, 2);
  // A collider whose mesh is empty must be passed over without harm.
  Collide(std::make_shared<Mesh>(), 3, 0);
  const struct {
    const char* Name;
    RaycastCommand Ray;
    MeshCollider* Met;
  } cases[] = {
      {"the default layers", Inwards, &near},
      {"one layer", {Inwards.Origin, Inwards.Direction, 9, 1 << 12}, &far},
      {"too short", {Inwards.Origin, Inwards.Direction, 3.9F}, nullptr},
      {"from behind", {{0, 0, -5}, {0, 0, 1}}, nullptr},
      {"no direction", {Inwards.Origin, {0, 0, 0}}, nullptr},
  };
  for (const auto& [name, ray, met] : cases) EXPECT_EQ(Cast(ray).Collider, met) << name;

  near.SetEnabled(false);
  EXPECT_EQ(Cast(Inwards).Collider, &far);
  far.Object().SetActive(false);
  // A miss leaves the point at zero; a hit would have x = 0.3.
  EXPECT_EQ(Cast(Inwards).Point, glm::vec3(0));
}

TEST_F(RaycastTest, GoesThroughABackFaceToTheFrontFaceBehindIt) {
  // Seen from the ray's side these corners run clockwise, so the large triangle at z = 1 shows its
  // back. The ray crosses it at distance 4 and must go on to the wall at 5.
  Wall->Vertices.insert(Wall->Vertices.end(), {{-9, -9, 1}, {0, 9, 1}, {9, -9, 1}});
  Wall->SubMeshes.push_back({{4, 5, 6}});
  Collide(Wall, 0, 0);
  EXPECT_FLOAT_EQ(Cast(Inwards).Distance, 5);
}

TEST_F(RaycastTest, FollowsTheObjectAndAChangedMesh) {
  MeshCollider& collider = Collide(Wall, 0, 0);
  // A cast before the change makes sure that results kept from the old mesh would show up below.
  EXPECT_FLOAT_EQ(Cast(Inwards).Distance, 5);

  std::vector<glm::vec3> moved = Wall->Vertices;
  for (glm::vec3& vertex : moved) vertex.z = 1;
  Wall->SetVertices(moved);
  collider.Transform().SetLocalScale(glm::vec3(3));
  const RaycastHit hit = Cast(Inwards);
  // The vertices now lie at z = 1, and the scale of 3 takes them to z = 3.
  EXPECT_NEAR(glm::distance(hit.Point, {0.3F, 0.2F, 3}), 0, 1e-5);
  EXPECT_EQ(hit.Normal, glm::vec3(0, 0, 1));
}

TEST_F(RaycastTest, ALargeBatchAnswersEachRayInItsPlace) {
  Collide(Ball(1, 60), 0, 0);
  std::vector<RaycastCommand> rays;
  const auto aims = Ball(1, 47);
  for (const glm::vec3 normal : aims->Normals) {
    // The turn about a slanted axis keeps the rays from simply following the vertex directions of
    // the target ball.
    const glm::vec3 outwards = glm::angleAxis(1.0F, glm::normalize(glm::vec3(1, 2, 3))) * normal;
    rays.push_back({2.0F * outwards, -outwards});
  }

  const std::vector<RaycastHit> hits = RaycastBatch(rays);
  ASSERT_EQ(hits.size(), rays.size());
  for (std::size_t i = 0; i < hits.size(); ++i)
    ASSERT_NEAR(glm::distance(hits[i].Point, -rays[i].Direction), 0, 1e-3) << i;
}

}  // namespace
}  // namespace Kivos::Engine
