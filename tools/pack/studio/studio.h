#pragma once

#include <QImage>
#include <string>
#include <vector>

#include "engine/animation/poser.h"
#include "engine/gltf/model.h"
#include "engine/render/camera.h"
#include "pack/art/model.h"

namespace Kivos::Pack {

/// Who stands in the studio, wearing what.
struct Look {
  BodyType Body = BodyType::Female;
  std::vector<std::string> Wearables;  ///< Ids.
  std::vector<FaceShape> Face;
  int Skin = 2, Hair = 1, Eyes = 0;  ///< Indices of colour presets; they wrap round.
  /// The parts of the body to leave out, by name.
  std::vector<std::string> Without;
};

/// The hairstyle that the wardrobe rules put under every hat.
inline constexpr char kHairUnderHats[] = "hair-0026-buzz_skin0000";

/// What the camera takes in.
struct Shot {
  glm::vec3 Target{0, 0.84F, 0};
  float Height = 1.9F;  ///< Of the frame at the target, in metres.
  float Turn = 0;       ///< Of the figure, to its left, in degrees. The camera and the lights stay put.
  float Tilt = 4;       ///< How far the camera looks down, in degrees.
};

/// Photographs the pack's art with the program's own renderer and light rig. Garments are shown as they are modelled,
/// without the deformation that fits one under another. It takes over the scene, on the main thread.
class Studio {
 public:
  Studio();
  ~Studio();
  Studio(const Studio&) = delete;
  Studio& operator=(const Studio&) = delete;

  /// Replaces the figure with one that stands as at the start of its idle.
  void Dress(const Look& look);
  /// Replaces the figure with any model, and gives its object.
  Engine::GameObject& Place(const Engine::Model& model);
  void Pose(const Engine::AnimationClip& clip, float time);

  /// A backdrop, with a shadow on the floor if wanted. At first there is neither: pictures are transparent.
  void SetBackdrop(const Engine::Backdrop& backdrop, bool groundShadow);

  /// The square shot from that side that just holds the figure, with `margin` of its size to spare on every side.
  Shot Fitted(float turn, float tilt, float margin);
  QImage Take(const Shot& shot, QSize size);

 private:
  void Aim(const Shot& shot);

  Engine::GameObject& stage_;
  Engine::GameObject& groundShadow_;
  Engine::Camera& camera_;
  Engine::GameObject* figure_ = nullptr;
  Engine::Poser poser_;
};

}  // namespace Kivos::Pack
