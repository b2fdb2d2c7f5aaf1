/*
 * Keeps one stage with lights, a camera and a ground shadow, and swaps the figure on it. Dress
 * builds a look into a model, paints it, sets its face and hands it to Place, then Pose; Take aims
 * the camera and renders. Pose, Fitted and Take all work on the current figure, so Dress or Place
 * has to come first. Fitted measures the figure as posed, so the pose has to be set before it.
 */
#include "pack/studio/studio.h"

#include <algorithm>
#include <cmath>

#include "engine/gltf/instantiate.h"
#include "engine/render/post_process_volume.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/stage.h"
#include "pack/motion/clips.h"
#include "pack/output/engine_models.h"
#include "pack/records.h"

namespace Kivos::Pack {
namespace {

using Engine::GameObject;

constexpr float kFieldOfView = 18;
constexpr int kSamples = 4;

// There is one flag for each triangle, in the order of the indices: flag 2 governs indices 6, 7
// and 8. A triangle with three equal corners has no area and draws nothing.
void Hide(const std::vector<bool>& covered, Model& skin) {
  for (std::size_t triangle = 0; triangle < covered.size(); ++triangle) {
    // Collapsed, so that the flags of the next garment still line up.
    if (covered[triangle]) std::fill_n(&skin.Indices.at(3 * triangle), 3, 0);
  }
}

std::vector<Part> PartsOf(const Look& look) {
  std::vector<Part> parts = BuildBody(look.Body).Parts;
  std::erase_if(parts, [&look](const Part& part) { return std::ranges::count(look.Without, part.Name) > 0; });
  // Garments are gathered apart from the body, so that the flags of a later one touch only body
  // parts and never an earlier garment.
  std::vector<Part> worn;
  for (const std::string& id : look.Wearables) {
    const Wearable wearable = BuildWearable(id, look.Body);
    for (Part& part : parts) {
      if (const auto covered = wearable.Hides.find(part.Name); covered != wearable.Hides.end())
        Hide(covered->second, part.Mesh);
    }
    worn.insert(worn.end(), wearable.Parts.begin(), wearable.Parts.end());
  }
  parts.insert(parts.end(), worn.begin(), worn.end());
  return parts;
}

void Paint(const Look& look, Engine::Material& material) {
  const auto apply = [&material](const auto& presets, int index) {
    // Needs at least one preset in the list. With five presets, index 7 gives preset 2.
    presets[index % presets.size()].ApplyToMaterial(material);
  };
  if (material.ShaderName() == Engine::ShaderNames::Skin) apply(SkinColors().SkinColors, look.Skin);
  if (material.ShaderName() == Engine::ShaderNames::Hair) apply(HairColors().HairColors, look.Hair);
  if (material.ShaderName() == Engine::ShaderNames::Eye) apply(EyeColors().EyeColors, look.Eyes);
  // These are told by name, not by shader. They take the hair's index but look it up in their own
  // list, and they come last so that this preset wins.
  if (material.Name() == "EyebrowMaterial" || material.Name() == "FacialHairMaterial") {
    apply(FacialHairColors().FacialHairColors, look.Hair);
  }
}

bool IsChosen(const Look& look, const QString& blendShape) {
  return std::ranges::any_of(look.Face, [&blendShape](const FaceShape& shape) {
    // The dot and the underscores make both words match whole: part "nose" with name "wide" fits
    // "Head.nose_wide", but not "Head.nose_extrawide".
    return blendShape.contains(QString::fromStdString("." + shape.Part + "_")) &&
           blendShape.endsWith(QString::fromStdString("_" + shape.Name));
  });
}

}  // namespace

// The stage has to be created first, since the shadow and the camera are attached to it. Lights,
// effects and every later figure hang from it as well, which is why the destructor has only the
// stage to destroy.
Studio::Studio()
    : stage_(GameObject::Create("Studio")),
      groundShadow_(Engine::CreateGroundShadow(&stage_)),
      camera_(GameObject::Create("Camera", &stage_).AddComponent<Engine::Camera>()) {
  Engine::CreateLightRig(&stage_).Key.CastsShadows = true;
  stage_.AddComponent<Engine::PostProcessVolume>();
  camera_.FieldOfView = kFieldOfView;
  SetBackdrop(Engine::Backdrop::Plain({1, 1, 1, 0}), false);
}

Studio::~Studio() {
  Engine::DestroyImmediate(stage_);
}

void Studio::Dress(const Look& look) {
  Engine::Model model = SkinnedModel(PartsOf(look));
  for (Engine::ModelNode& node : model.Nodes) {
    // Nodes without a mesh have nothing to paint or reshape.
    if (!node.Mesh) continue;
    for (const auto& material : node.Materials) Paint(look, *material);
    // Adds one weight for each blend shape, in the same order, since the two lists are matched by
    // position. 100 is full strength.
    for (const Engine::BlendShape& shape : node.Mesh->BlendShapes)
      node.BlendShapeWeights.push_back(IsChosen(look, shape.Name) ? 100 : 0);
  }
  Place(model);
  // The animator is a temporary that lives until the end of this statement, so its clip outlasts
  // the call.
  Pose(*BuildIdleAnimator(look.Body).States.front().Clip, 0);
}

// Destroys the previous figure, so a reference from an earlier call is no longer valid after this
// one or after Dress.
GameObject& Studio::Place(const Engine::Model& model) {
  if (figure_) Engine::DestroyImmediate(*figure_);
  figure_ = &Engine::Instantiate(model, "Figure", &stage_);
  // A fresh poser, so that nothing it kept about the destroyed figure is applied to the new one.
  poser_ = {};
  return *figure_;
}

void Studio::Pose(const Engine::AnimationClip& clip, float time) {
  poser_.Apply(*figure_, {&clip, time});
}

void Studio::SetBackdrop(const Engine::Backdrop& backdrop, bool groundShadow) {
  camera_.Backdrop = backdrop;
  groundShadow_.SetActive(groundShadow);
}

void Studio::Aim(const Shot& shot) {
  // Replaces any rotation that the caller has given the placed object itself.
  figure_->Transform().SetLocalRotation(glm::angleAxis(glm::radians(shot.Turn), glm::vec3(0, 1, 0)));
  // Half the frame's height over the tangent of half the angle of view: 0.95 / tan 9° puts the
  // camera about 6 m away for a height of 1.9 m.
  const float distance = shot.Height / 2 / std::tan(glm::radians(kFieldOfView / 2));
  const float tilt = glm::radians(shot.Tilt);
  camera_.Transform().SetPosition(shot.Target + distance * glm::vec3(0, std::sin(tilt), std::cos(tilt)));
  camera_.Transform().LookAt(shot.Target);
}

Shot Studio::Fitted(float turn, float tilt, float margin) {
  Shot shot{.Turn = turn, .Tilt = tilt};
  // Only the direction of view matters here; the default target and height serve until the real
  // ones are known.
  Aim(shot);
  std::vector<glm::vec3> corners;
  for (const Engine::Renderer* renderer : figure_->GetComponentsInChildren<Engine::Renderer>()) {
    if (const auto drawable = renderer->Describe()) {
      // The box is measured along the camera's own axes, so its width and height are those of the
      // picture, and two opposite corners are enough to describe it.
      const Engine::Bounds box = drawable->PosedBounds(camera_.Transform().WorldToLocal());
      corners.insert(corners.end(), {box.Min, box.Max});
    }
  }
  const Engine::Bounds seen = Engine::Bounds::Around(corners);
  // Back to world space with the same camera transform that the boxes were measured in, so the
  // camera must not move in between.
  shot.Target = camera_.Transform().LocalToWorld() * glm::vec4(seen.Center(), 1);
  // The longer side fills the square. A figure 1.5 m tall with a margin of 0.06 gets a frame of
  // 1.5 * 1.12 = 1.68 m.
  shot.Height = std::max(seen.Size().x, seen.Size().y) * (1 + 2 * margin);
  return shot;
}

QImage Studio::Take(const Shot& shot, QSize size) {
  // Aims anew for each picture, so it doesn't matter where Fitted or an earlier shot left the
  // camera.
  Aim(shot);
  camera_.TargetTexture = std::make_shared<Engine::RenderTexture>(size, kSamples);
  camera_.Render();
  return camera_.TargetTexture->ReadPixels();
}

}  // namespace Kivos::Pack
