/*
 * Renders a small scene through the capture manager and reads the pixels back from its two
 * targets, one for colour and one for coverage. The fixture wires camera, renderer data, avatar
 * root and post-processing into the manager before it calls the Configure methods, and the tests
 * then switch between idle and capture.
 */
#include "server/capture/renderer_scene_manager.h"

#include "engine/render/display.h"
#include "support/runtime_test.h"
#include "support/shapes.h"

namespace Kivos::Server {
namespace {

using Engine::GameObject;
using Testing::StepFrames;

/// The server's scene: a red square where the avatar stands, seen whole by a camera 100 pixels wide.
class RendererSceneManagerTest : public Testing::RuntimeTest {
 protected:
  RendererSceneManagerTest() {
    const auto rendererData = std::make_shared<Engine::RendererData>();
    rendererData->AddFeature<CaptureAlphaRenderFeature>();
    camera_.RendererData = rendererData;
    camera_.Transform().SetPosition({0, 0, 10});
    // Half the angle has a tangent of 0.1, so at distance 10 the view reaches 1 unit either side
    // of the centre. The square reaches 0.5, which leaves the middle pixel covered and the corners
    // empty.
    camera_.FieldOfView = 2 * glm::degrees(std::atan(0.1F));
    Manager.RendererData = rendererData;
    Manager.UmaRoot = &GameObject::Create("Avatar Root");
    Manager.PostProcessVolume = &GameObject::Create("Post-processing");
    auto& square = GameObject::Create("Square", Manager.UmaRoot).AddComponent<Engine::MeshRenderer>();
    square.SetSharedMesh(Testing::Rectangle({-0.5F, -0.5F}, {0.5F, 0.5F}));
    square.SetSharedMaterial(Testing::Flat(0xff0000));
    Manager.ConfigureAlphaCapture();
    Manager.ConfigureCaptureCamera();
  }

  static QRgb Middle(Engine::RenderTexture& target) {
    const QImage image = target.ReadPixels();
    return image.pixel(image.width() / 2, image.height() / 2);
  }

  // Comes before the camera and the manager, since members are built in this order; its 100 by 100
  // pixels are the size the manager starts with.
  Engine::Display display_{Engine::Display::Kind::Headless, {100, 100}};
  Engine::Camera& camera_ = GameObject::Create("Main Camera").AddComponent<Engine::Camera>();
  RendererSceneManager& Manager = GameObject::Create("Capture").AddComponent<RendererSceneManager>();
};

TEST_F(RendererSceneManagerTest, ASecondManagerRemovesItself) {
  // QPointer turns null when its object is deleted, where a plain reference would dangle.
  const QPointer<RendererSceneManager> second = &GameObject::Create("Again").AddComponent<RendererSceneManager>();
  StepFrames();
  EXPECT_TRUE(second.isNull());
  EXPECT_EQ(RendererSceneManager::Instance(), &Manager);
  EXPECT_EQ(QSize(Manager.Width, Manager.Height), QSize(100, 100));
}

TEST_F(RendererSceneManagerTest, OnlyACaptureDrawsTheAvatarAndItsCoverageAtTheSizeLastSet) {
  Manager.ConfigureRendererForIdle();
  // The size is set while idle and has to reach both targets before any capture.
  Manager.SetResolution(60, 40);
  StepFrames();
  for (const auto& target : {Manager.CaptureCameraOutRT, Manager.AlphaCaptureRT}) {
    EXPECT_EQ(target->Size(), QSize(60, 40));
    EXPECT_EQ(target->AntiAliasing(), 8);
  }
  EXPECT_EQ(camera_.TargetTexture, Manager.CaptureCameraOutRT);
  EXPECT_EQ(qAlpha(Middle(*Manager.CaptureCameraOutRT)), 0);
  EXPECT_FALSE(Manager.AlphaCaptureRT->IsCreated());  // No pass has drawn into it.
  EXPECT_FALSE(Manager.PostProcessVolume->ActiveSelf());

  Manager.ConfigureRendererForCapture();
  StepFrames();
  EXPECT_EQ(Middle(*Manager.CaptureCameraOutRT), 0xffff0000);
  // Coverage is stored as opaque white where the avatar is, and as zero in all channels where it
  // isn't.
  EXPECT_EQ(Middle(*Manager.AlphaCaptureRT), 0xffffffff);
  EXPECT_EQ(Manager.AlphaCaptureRT->ReadPixels().pixel(0, 0), 0u);
  EXPECT_TRUE(Manager.PostProcessVolume->ActiveSelf());
}

}  // namespace
}  // namespace Kivos::Server
