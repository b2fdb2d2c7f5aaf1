/*
 * Draws small scenes through the camera and reads the pixels back, covering visibility, materials,
 * colour, transparency, extra passes, blits and the handling of targets and meshes. The camera and
 * its target of 100 by 100 pixels come from DrawingTest, where Frame runs a frame before it reads,
 * so changes to the scene take effect with the next call of Frame. At takes scene coordinates from
 * -1 to 1 with y upwards, while pixel counts from the top left corner.
 */
#include "engine/render/post_process_volume.h"
#include "engine/render/unused_assets.h"
#include "render/drawing_test.h"

namespace Kivos::Engine {
namespace {

using namespace Testing;
using CameraTest = DrawingTest;

// A feature that is its own pass: it puts itself into the queue, and when executed draws the scene
// into Target with one flat grey material instead of the objects' own.
class CoverageFeature : public RenderFeature, private RenderPass {
 public:
  RenderTexture Target{{100, 100}, 8};
  int Created = 0;

 private:
  void Create() override { ++Created; }
  void AddRenderPasses(std::vector<RenderPass*>& queue, const Camera& /*camera*/) override { queue.push_back(this); }
  void Execute(const RenderContext& context) override { context.DrawRenderers(Target, Flat(0xc0c0c0).get()); }
};

TEST_F(CameraTest, SeesTheNearestFrontFaceOfWhatIsActive) {
  MeshRenderer& near = Show(Rectangle({-1, -1}, {1, 1}), Flat(0xff0000), {0, 0, 1});
  Show(Rectangle({-1, -1}, {1, 1}), Flat(0x00ff00));
  EXPECT_THAT(At(Frame(), 0, 0), IsColor(0xffff0000));

  // Half a turn shows the camera the back of the shape, which is not drawn, so the green one
  // behind it appears until the material is made double-sided.
  near.Transform().Rotate({0, 1, 0}, 180);
  EXPECT_THAT(At(Frame(), 0, 0), IsColor(0xff00ff00));
  near.SharedMaterial()->SetInt("_DoubleSided", 1);
  EXPECT_THAT(At(Frame(), 0, 0), IsColor(0xffff0000));
  near.SetEnabled(false);
  EXPECT_THAT(At(Frame(), 0, 0), IsColor(0xff00ff00));
}

TEST_F(CameraTest, EachSubMeshHasItsMaterialSharedOrItsOwn) {
  const auto mesh = Rectangle({-0.4F, -0.4F}, {0.4F, 0.4F});
  mesh->SubMeshes = {{{0, 1, 2}}, {{0, 2, 3}}};
  const Renderer::MaterialList shared = {Flat(0xff0000), Flat(0x0000ff)};
  MeshRenderer& left = Show(mesh, nullptr, {-0.5F, 0, 0});
  left.SetSharedMaterials(shared);
  Show(mesh, nullptr, {0.5F, 0, 0}).SetSharedMaterials(shared);

  // Materials gives this renderer copies of its own, so the change must not reach the right shape,
  // which still uses the shared list.
  left.Materials()[0]->SetColor("_BaseColor", Color::FromRgb(0x00ff00));
  const QImage image = Frame();
  // Both this point and the next lie in the lower right triangle of their square, which is the
  // first sub-mesh; the last point lies in the upper left triangle of the right square.
  EXPECT_THAT(At(image, -0.3F, -0.2F), IsColor(0xff00ff00));
  EXPECT_THAT(At(image, 0.7F, -0.2F), IsColor(0xffff0000));
  EXPECT_THAT(At(image, 0.3F, 0.2F), IsColor(0xff0000ff));
}

TEST_F(CameraTest, TexturesKeepTheirColoursAndMixAsLightDoes) {
  QImage corners(100, 100, QImage::Format_ARGB32);
  corners.fill(0xff204080);
  // One odd pixel near a corner shows whether the picture is upside down: row 10 must have it and
  // row 89 must not.
  corners.setPixel(10, 10, 0xffc86432);
  const auto material = Flat(0xffffff);
  material->SetMainTexture(std::make_shared<Texture>(corners));
  Show(Rectangle({-1, -1}, {1, 1}), material);
  EXPECT_THAT(Frame().pixel(10, 10), IsColor(0xffc86432));
  EXPECT_THAT(Frame().pixel(10, 89), IsColor(0xff204080));

  // Half of white's light is 188, not 128.
  material->SetMainTexture(nullptr);
  material->SetInt("_Transparent", 1);
  material->SetColor("_BaseColor", {1, 1, 1, 0.5F});
  EXPECT_THAT(At(Frame(), 0, 0), IsColor(0xffbcbcbc));
}

TEST_F(CameraTest, SoftEdgesCarryNoTraceOfATransparentBackground) {
  Camera.SetBackgroundColor({0.5F, 0.5F, 0.5F, 0});
  Show(Ball(0.8F), Flat(0xff0000));

  const QImage image = Frame();
  // Where nothing is drawn the background keeps its grey, although its alpha is 0.
  EXPECT_THAT(image.pixel(0, 0), IsColor(0x00808080U));
  int soft = 0;
  for (int i = 0; i < 100 * 100; ++i) {
    const QRgb pixel = image.pixel(i % 100, i / 100);
    // Only partly covered pixels matter here. Grey mixed into them would lower the red and raise
    // the green.
    if (qAlpha(pixel) == 0 || qAlpha(pixel) == 255) continue;
    ++soft;
    ASSERT_GE(qRed(pixel), 252);
    ASSERT_EQ(qGreen(pixel), 0);
  }
  // Without this the test would pass if no soft pixels existed at all.
  EXPECT_GT(soft, 100);
}

TEST_F(CameraTest, AnExtraPassRedrawsTheSceneUngradedWithItsOwnMaterial) {
  Camera.RendererData = std::make_shared<RendererData>();
  auto& feature = Camera.RendererData->AddFeature<CoverageFeature>();
  GameObject::Create("Volume").AddComponent<PostProcessVolume>().Grading = {.Exposure = 0.5F, .Saturation = 0};
  MeshRenderer& shape = Show(Rectangle({-1, 0}, {0, 1}), Flat(0x00ff00));
  // Draws the shape at its first place, so that leftovers in the feature's target would be seen
  // after the move.
  Frame();
  shape.Transform().SetPosition({1, 0, 0});

  // Without saturation, green keeps its luminance of 0.715; half of that is 0.358 of linear light,
  // which is stored as 161, or a1. The feature's own target below shows its grey unchanged by the
  // grading.
  EXPECT_THAT(At(Frame(), 0.5F, 0.5F), IsColor(0xffa1a1a1));
  const QImage coverage = feature.Target.ReadPixels();
  EXPECT_THAT(At(coverage, 0.5F, 0.5F), IsColor(0xffc0c0c0));
  EXPECT_EQ(At(coverage, -0.5F, 0.5F), 0U);
  // Two frames have been drawn, but Create ran once.
  EXPECT_EQ(feature.Created, 1);

  // A hole in the cloth is a hole in the coverage.
  shape.SharedMaterial()->SetColor("_BaseColor", {0, 1, 0, 0.2F});
  // The alpha of 0.2 is below the cutoff, so the pixel is dropped even though the pass draws with
  // another material.
  shape.SharedMaterial()->SetFloat("_Cutoff", 0.5F);
  Frame();
  EXPECT_EQ(At(feature.Target.ReadPixels(), 0.5F, 0.5F), 0U);
}

TEST_F(CameraTest, BlitsJoinOneImagesColourToAnothersAlphaTheRightWayUp) {
  Camera.SetBackgroundColor({0, 0, 0, 0});
  // White covers the upper half and the rest stays transparent, so the alpha is 255 in rows 0 to
  // 49 and 0 below.
  Show(Rectangle({-1, 0}, {1, 1}), Flat(0xffffff));
  StepFrames();
  RenderTexture alpha({100, 100});
  Blit(*Camera.TargetTexture, alpha, Material(ShaderNames::AlphaStream));

  QImage ramp(100, 100, QImage::Format_ARGB32);
  // Red holds the column and green the row plus 100, so each pixel tells where it came from.
  for (int i = 0; i < 100 * 100; ++i) ramp.setPixel(i % 100, i / 100, qRgb(i % 100, 100 + i / 100, 255));
  const auto expectJoined = [](RenderTexture& joined) {
    const QImage pixels = joined.ReadPixels();
    // The diagonal tests both axes at once: at 10 the green must be 110, and an image turned
    // upside down would give 189.
    for (int i = 0; i < 100; ++i) ASSERT_THAT(pixels.pixel(i, i), IsColor(qRgba(i, 100 + i, 255, i < 50 ? 255 : 0)));
  };

  // From images read back,
  RenderTexture joined({100, 100});
  Material combine(ShaderNames::AlphaCombine);
  combine.SetTexture("_Alpha", std::make_shared<Texture>(alpha.ReadPixels()));
  Blit(std::make_shared<Texture>(ramp), joined, combine);
  expectJoined(joined);

  // and where both are drawn.
  RenderTexture colour({100, 100});
  Blit(std::make_shared<Texture>(ramp), colour, Material(ShaderNames::Unlit));
  // The alpha is passed as a render target for this one blit, without a trip through a QImage.
  Blit(colour, joined, Material(ShaderNames::AlphaCombine), {{"_Alpha", &alpha}});
  expectJoined(joined);
}

TEST_F(CameraTest, AReleasedTargetIsEmptyUntilItIsDrawnIntoAgain) {
  Camera.SetBackgroundColor({0, 0, 1, 1});
  Frame();
  Camera.TargetTexture->Release();
  EXPECT_EQ(Camera.TargetTexture->ReadPixels().pixel(5, 5), 0U);
  EXPECT_THAT(Frame().pixel(5, 5), IsColor(0xff0000ff));
}

TEST_F(CameraTest, WhatCannotBeDrawnIsRefusedAndTheNextFrameIsSound) {
  EXPECT_THROW(RenderTexture({RenderTexture::MaxSize() + 1, 8}).ReadPixels(), Error);
  EXPECT_THROW(RenderTexture({0, 8}).ReadPixels(), Error);

  const auto mesh = Rectangle({-1, -1}, {1, 1});
  // The rectangle has four vertices, so index 4 is the first one out of range.
  mesh->SubMeshes[0].Triangles[0] = 4;
  Show(mesh, Flat(0xff0000));
  EXPECT_THROW(Frame(), Error);

  mesh->SubMeshes[0].Triangles[0] = 0;
  // The failed frame must leave nothing behind that spoils the next one.
  EXPECT_THAT(At(Frame(), 0.5F, -0.5F), IsColor(0xffff0000));
}

TEST_F(CameraTest, TheDeviceFollowsAChangedMeshAndForgetsALostOne) {
  MeshRenderer& shape = Show(Rectangle({0, 0}, {1, 1}), Flat(0xffffff));
  Frame();
  // The mesh object stays the same and only its vertices change, so a copy kept from the last
  // frame would be out of date.
  shape.SharedMesh()->SetVertices(Rectangle({-1, -1}, {0, 0})->Vertices);
  EXPECT_EQ(Covered(Frame()), QRect(0, 50, 50, 50));

  // The shape still uses its mesh, so nothing may be unloaded yet.
  EXPECT_EQ(UnloadUnusedAssets(), 0U);
  DestroyImmediate(shape.Object());
  EXPECT_EQ(UnloadUnusedAssets(), 1U);
}

}  // namespace
}  // namespace Kivos::Engine
