#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/animation/animator_controller.h"
#include "engine/bundles/content_type.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Kivos::Engine {

/// An object of a model: a bone, a mesh or a mere group.
struct ModelNode {
  QString Name;
  int Parent = -1;  ///< Index of an earlier node, or -1 for a root.
  glm::vec3 Position{0};
  glm::quat Rotation{1, 0, 0, 0};
  glm::vec3 Scale{1};
  /// Null for a node that shows nothing. A skinned mesh names its bones, which are nodes of the model.
  std::shared_ptr<Engine::Mesh> Mesh;
  std::vector<std::shared_ptr<Material>> Materials;  ///< One for each sub-mesh.
  std::vector<float> BlendShapeWeights;              ///< At rest, 0 to 100. Empty when all are 0.
};

/// What a glTF file holds, as plain data.
struct Model {
  std::vector<ModelNode> Nodes;  ///< Parents come before their children, and no two share a name.
  std::vector<std::shared_ptr<const AnimationClip>> Clips;
  std::shared_ptr<const AnimatorController> Controller;  ///< From the file's `extras.animator`, or null.

  /// The node of that name, or null.
  const ModelNode* FindNode(const QString& name) const;
};

/// Reads a binary glTF 2.0 file. It touches no other file and no graphics device, so any thread may call it.
/// Throws `Error` for anything damaged or out of range; what it returns is safe to draw and to play.
Model LoadGltf(const QByteArray& bytes);

/// The first animation of a binary glTF file.
template <>
struct ContentType<AnimationClip> {
  static constexpr const char* kName = "AnimationClip";
  static std::shared_ptr<AnimationClip> Decode(const BundleContents& contents);
};

}  // namespace Kivos::Engine
