/*
 * Checks the shaders by their effect on a ball of radius 0.9 under the studio lights: properties,
 * the parts of an eye, the sides each light reaches, and shadows. Tests change the fixture's Shape
 * or Lights and compare pixels between frames or between places in one frame. Apart from a few
 * exact colours they ask for a minimum difference in brightness, so modest changes to a shader
 * pass.
 */
#include "engine/render/shader_library.h"
#include "engine/render/stage.h"
#include "render/drawing_test.h"

namespace Kivos::Engine {
namespace {

using namespace Testing;

class ShadersTest : public DrawingTest {
 protected:
  StudioLights Lights = CreateLightRig();
  MeshRenderer& Shape = Show(Ball(0.9F), std::make_shared<Material>());
};

// Compares byte by byte over the size of the first image, so both images must have the same size
// and format.
int LargestDifference(const QImage& a, const QImage& b) {
  int largest = 0;
  for (qsizetype i = 0; i < a.sizeInBytes(); ++i)
    largest = std::max(largest, std::abs(a.constBits()[i] - b.constBits()[i]));
  return largest;
}

TEST_F(ShadersTest, EveryPropertyOfAPresetChangesThePicture) {
  for (const char* shader : {ShaderNames::Skin, ShaderNames::Hair, ShaderNames::Eye, ShaderNames::Lit}) {
    Shape.SetSharedMaterial(std::make_shared<Material>(shader));
    const QImage usual = Frame();
    for (const auto& [name, value] : FindShader(shader).Properties) {
      // Starts from the shader's defaults each time, so the picture differs from the usual one by
      // a single property.
      Material changed(shader);
      if (std::holds_alternative<Color>(value)) {
        changed.SetColor(name, {0.1F, 1, 0.1F, name == "_RingNoiseColor" ? 0.3F : 1});
      } else if (std::holds_alternative<glm::vec4>(value)) {
        changed.SetVector(name, {0.4F, 0.4F, 0, 0});
      } else {
        // Moves the value far from its default in either case: 0.2 becomes 1.1, and 0.5 becomes
        // 0.05. Scaling alone would leave a default of 0 unchanged.
        changed.SetFloat(name, changed.GetFloat(name) < 0.3F ? 1.1F : 0.1F * changed.GetFloat(name));
      }
      Shape.SetSharedMaterial(std::make_shared<Material>(changed));
      EXPECT_GE(LargestDifference(usual, Frame()), 3) << shader << ' ' << name.toStdString();
    }
  }
}

TEST_F(ShadersTest, AnEyeHasAPupilAnIrisAWhiteAndACatchlight) {
  Material eye(ShaderNames::Eye);
  eye.SetColor("_IrisMainColor", {0, 0, 1});
  eye.SetColor("_IrisCenterColor", {0, 0, 1});
  Shape.SetSharedMaterial(std::make_shared<Material>(eye));

  const QImage image = Frame();
  // From the middle outwards the points meet the dark pupil, the iris, made blue above, and the
  // white; the last one is the catchlight.
  EXPECT_LT(qGray(At(image, 0.05F, 0)), 50);
  EXPECT_GT(qBlue(At(image, 0.36F, 0)), qRed(At(image, 0.36F, 0)) + 80);
  EXPECT_GT(qRed(At(image, -0.75F, 0)), 200);
  EXPECT_THAT(At(image, -0.2F, 0.21F), IsColor(0xffffffff));
}

TEST_F(ShadersTest, EachLightOfTheRigBrightensItsOwnSide) {
  Shape.SharedMaterial()->SetColor("_BaseColor", {0.6F, 0.6F, 0.6F});
  const std::pair<Light*, glm::vec2> sides[] = {{&Lights.Key, {-0.5F, 0.5F}},
                                                {&Lights.Back, {0.76F, 0.4F}},
                                                {&Lights.Sky, {0, 0.8F}},
                                                {&Lights.Ground, {0, -0.8F}}};
  for (const auto& [light, side] : sides) light->SetEnabled(false);
  // With the rig switched off the ball is black, so what is seen below comes from the one light
  // that is on.
  EXPECT_TRUE(Covered(Frame()).isEmpty());

  for (const auto& [light, side] : sides) {
    light->SetEnabled(true);
    const QImage image = Frame();
    // Compares the light's side with the point opposite it through the centre of the ball.
    EXPECT_GT(qGray(At(image, side.x, side.y)), qGray(At(image, -side.x, -side.y)) + 30);
    light->SetEnabled(false);
  }
}

TEST_F(ShadersTest, ShadowsFallWhereLightCasterAndReceiverAllAllowThem) {
  Shape.SetSharedMesh(Rectangle({-1, -1}, {1, 1}));
  // The small ball hangs 0.8 from the middle, back along the key light's direction, so its shadow
  // falls on the point that middle reads.
  MeshRenderer& caster = Show(Ball(0.2F), std::make_shared<Material>(), -0.8F * Lights.Key.Transform().Forward());
  const auto middle = [this] { return qGray(At(Frame(), 0, 0)); };
  const int lit = middle();

  Lights.Key.CastsShadows = true;
  EXPECT_LT(middle(), lit - 20);
  // This point is outside the shadow and must stay as bright as before.
  EXPECT_NEAR(qGray(At(Frame(), 0.6F, 0.6F)), lit, 3);
  caster.SetCastsShadows(false);
  EXPECT_NEAR(middle(), lit, 1);
  // Casting is switched on again so that the next check depends on the receiver alone.
  caster.SetCastsShadows(true);
  Shape.SetReceivesShadows(false);
  EXPECT_NEAR(middle(), lit, 1);
}

TEST_F(ShadersTest, TheGroundShadowFadesToNothingAtItsEdge) {
  Shape.SetEnabled(false);
  Camera.SetBackgroundColor({1, 1, 1, 1});
  // The shadow lies flat on the ground, so it is turned a quarter to face the camera.
  CreateGroundShadow(nullptr, 0.8F).Transform().Rotate({1, 0, 0}, 90);

  const QImage image = Frame();
  EXPECT_LT(qGray(At(image, 0, 0)), qGray(At(image, 0.4F, 0)) - 20);
  // Just inside the size of 0.8 the shadow has already faded to the white background, so no rim is
  // visible.
  EXPECT_THAT(At(image, 0.78F, 0), IsColor(0xffffffff));
}

}  // namespace
}  // namespace Kivos::Engine
