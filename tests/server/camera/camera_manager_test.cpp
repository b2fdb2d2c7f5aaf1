/*
 * Checks a camera's cuts and timed moves between the named shots of a rig, and two components that
 * act on scene objects: one hangs its object on the camera, the other turns shadows off. The tests
 * step frames or advance time themselves and then look at the transforms.
 */
#include "server/camera/camera_manager.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "server/camera/rigs.h"
#include "support/runtime_test.h"

namespace Kivos::Server {
namespace {

using Engine::GameObject;
using Testing::Advance;
using Testing::StepFrames;

class CameraManagerTest : public Testing::RuntimeTest {
 protected:
  CameraManagerTest() {
    // Head stands at height 3, Torso at 2 and Feet at 1, all turned to the origin, so that shots
    // differ in both position and rotation.
    for (float height = 3; const char* name : {"Head", "Torso", "Feet"}) {
      Engine::Transform& shot = GameObject::Create(name, &Rig).Transform();
      shot.SetPosition({0, height--, 5});
      shot.LookAt({0, 0, 0});
    }
    StepFrames();
  }

  // Compares without a tolerance: a finished move has to end on the shot's own values.
  bool IsAt(const QString& name) const {
    const Engine::Transform& shot = Rig.FindChild(name)->Transform();
    return Camera.Transform().Position() == shot.Position() && Camera.Transform().Rotation() == shot.Rotation();
  }

  GameObject& Rig = GameObject::Create("Rig");
  GameObject& Camera = GameObject::Create("Camera");
  CameraManager& Manager = Camera.AddComponent<CameraManager>(Rig);
};

TEST_F(CameraManagerTest, StartsOnTheTorsoAndCutsAtOnce) {
  EXPECT_TRUE(IsAt("Torso"));
  Manager.LookAt(CameraTarget::FEET, 0);
  EXPECT_TRUE(IsAt("Feet"));
  Manager.LookAt(CameraTarget::HEAD, -1);
  EXPECT_TRUE(IsAt("Head"));
}

TEST_F(CameraManagerTest, AMoveLandsExactlyUnlessACutEndsIt) {
  Manager.LookAt(CameraTarget::HEAD, 1);
  Advance(200ms);
  // A steady move from 2 to 3 would be at 2.2 after a fifth of its second; being past 2.5 shows
  // that it starts fast.
  EXPECT_THAT(Camera.Transform().Position().y, testing::AllOf(testing::Gt(2.5), testing::Lt(3)));
  Advance(1s);
  EXPECT_TRUE(IsAt("Head"));

  Manager.LookAt(CameraTarget::TORSO, 1);
  Advance(200ms);
  // Were the move to Torso still running, the next second would carry the camera away from Feet.
  Manager.LookAt(CameraTarget::FEET, 0);
  Advance(1s);
  EXPECT_TRUE(IsAt("Feet"));
}

TEST_F(CameraManagerTest, AnAttachmentKeepsItsPlaceAndThenFollowsTheCamera) {
  Camera.AddComponent<Engine::Camera>();
  GameObject& lamp = GameObject::Create("Lamp");
  lamp.AddComponent<CameraAttachment>();
  StepFrames();
  EXPECT_EQ(lamp.Parent(), &Camera);
  EXPECT_NEAR(glm::length(lamp.Transform().Position()), 0, 1e-5);
}

TEST_F(CameraManagerTest, ShadowsAreDisabledOnTheFirstRendererToAppear) {
  GameObject& avatar = GameObject::Create("Avatar");
  avatar.AddComponent<DisableCharacterShadows>();
  // These frames pass with no renderer present, so the component has to keep looking.
  StepFrames(3);
  const auto& body = GameObject::Create("Body", &avatar).AddComponent<Engine::MeshRenderer>();
  const auto& prop = GameObject::Create("Prop", &avatar).AddComponent<Engine::MeshRenderer>();
  StepFrames(3);
  EXPECT_FALSE(body.CastsShadows());
  EXPECT_TRUE(prop.CastsShadows());
}

}  // namespace
}  // namespace Kivos::Server
