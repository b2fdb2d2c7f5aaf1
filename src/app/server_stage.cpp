/*
 * Builds the render server's scene. The camera and RendererSceneManager share one RendererData, so
 * the alpha feature added to it serves both. The avatar is created with a root object that the
 * manager also points to.
 */
#include "app/server_stage.h"

#include "avatar/avatar_object.h"
#include "engine/render/post_process_volume.h"
#include "engine/render/stage.h"
#include "server/capture/animation_capture_controller.h"
#include "server/capture/renderer_scene_manager.h"
#include "server/capture/whole_figure_framing.h"

namespace Kivos::App {

using Engine::GameObject;

void BuildServerStage() {
  const auto rendererData = std::make_shared<Engine::RendererData>();
  rendererData->AddFeature<Server::CaptureAlphaRenderFeature>();

  GameObject& camera = GameObject::Create("Main Camera");
  camera.AddComponent<Engine::Camera>().RendererData = rendererData;
  camera.AddComponent<Server::WholeFigureFraming>();
  Engine::CreateLightRig().Key.CastsShadows = true;

  GameObject& capture = GameObject::Create("Capture");
  capture.AddComponent<Server::AnimationCaptureController>();
  auto& renderer = capture.AddComponent<Server::RendererSceneManager>();
  renderer.RendererData = rendererData;
  // The manager is given the object that carries the volume, not the volume component itself.
  renderer.PostProcessVolume =
      &GameObject::Create("Post-processing").AddComponent<Engine::PostProcessVolume>().Object();
  // Set before the avatar is created, because the next call passes it on.
  renderer.UmaRoot = &GameObject::Create("Avatar Root");
  Avatars::CreateAvatarObject(renderer.UmaRoot);
}

}  // namespace Kivos::App
