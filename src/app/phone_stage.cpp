#include "app/phone_stage.h"

#include <QPointer>
#include <cmath>

#include "avatar/avatar_object.h"
#include "engine/character/character.h"
#include "engine/render/camera.h"
#include "engine/render/stage.h"
#include "server/camera/camera_manager.h"
#include "server/camera/rigs.h"

namespace Kivos::App {
namespace {

using Engine::Color;
using Engine::GameObject;

/// A long lens, which is kind to a big head.
constexpr float kFieldOfView = 24;

struct Shot {
  const char* Name;
  float FrameHeight;   ///< How many metres of the avatar the screen's whole height spans.
  float CentreHeight;  ///< The height above the floor that lies at the screen's centre.
  float TiltDegrees;   ///< How far the camera looks down.
};

// The editor's sheet covers the lower two fifths of the screen, so each shot keeps its subject above that.
// At home nothing covers the torso shot, and it shows the whole figure.
constexpr Shot kShots[] = {
    {"Head", 1.34F, 1.19F, 3},
    {"Torso", 2.42F, 0.77F, 5},
    {"Feet", 1.90F, 0.04F, 12},
};

GameObject& CreateCameraRig() {
  GameObject& rig = GameObject::Create("Camera Rig");
  rig.AddComponent<Server::CameraRig>();
  for (const Shot& shot : kShots) {
    const float distance = shot.FrameHeight / 2 / std::tan(glm::radians(kFieldOfView) / 2);
    const float tilt = glm::radians(shot.TiltDegrees);
    const glm::vec3 centre(0, shot.CentreHeight, 0);
    Engine::Transform& transform = GameObject::Create(shot.Name, &rig).Transform();
    transform.SetPosition(centre + distance * glm::vec3(0, std::sin(tilt), std::cos(tilt)));
    transform.LookAt(centre);
  }
  return rig;
}

void CreateMainCamera() {
  GameObject& object = GameObject::Create("Main Camera");
  auto& camera = object.AddComponent<Engine::Camera>();
  camera.FieldOfView = kFieldOfView;
  camera.Backdrop = {
      .Top = Color::FromRgb(0xcfc2ff), .Bottom = Color::FromRgb(0xffdfd3), .Glow = Color::FromRgb(0xffffff, 0.55F)};
  object.AddComponent<Server::CameraManager>(CreateCameraRig());
}

void CreateLights() {
  const Engine::StudioLights lights = Engine::CreateLightRig();
  auto& rig = lights.Object.AddComponent<Server::LightRig>();
  rig.Key = &lights.Key;
  rig.Back = &lights.Back;
  rig.Sky = &lights.Sky;
  rig.Ground = &lights.Ground;
}

/// Lets the ground shadow be seen only while there is an avatar to cast it: none is built before the first
/// definition loads, and the account screens hide it. Their pages show the stage behind them while they move.
class CastsGroundShadow : public Engine::Component {
 public:
  explicit CastsGroundShadow(GameObject& shadow) : shadow_(&shadow) {}

 protected:
  void Awake() override { avatar_ = Object().GetComponent<Engine::Character>(); }
  void LateUpdate() override { SetShadowShown(avatar_ && !avatar_->Data().Renderers.empty()); }
  void OnDisable() override { SetShadowShown(false); }

 private:
  void SetShadowShown(bool shown) const {
    if (shadow_ && shadow_->ActiveSelf() != shown) shadow_->SetActive(shown);
  }

  Engine::Character* avatar_ = nullptr;  ///< On the same object.
  QPointer<GameObject> shadow_;
};

}  // namespace

void BuildPhoneStage() {
  CreateMainCamera();
  CreateLights();
  GameObject& shadow = Engine::CreateGroundShadow();
  shadow.AddComponent<Server::BackdropRig>();
  Avatars::CreateAvatarObject().AddComponent<CastsGroundShadow>(shadow);
}

}  // namespace Kivos::App
