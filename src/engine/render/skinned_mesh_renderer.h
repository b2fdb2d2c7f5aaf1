#pragma once

#include <QPointer>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/runtime/game_object.h"

namespace Kivos::Engine {

/// The renderer of a mesh that bones bend and blend shapes change.
///
/// Bones are applied on the graphics device, every frame. Blend shapes are applied here, and only when a weight has
/// changed, so a mesh can have any number of them at no cost to a frame.
class SkinnedMeshRenderer : public Renderer {
 public:
  /// A weight is kept if the new mesh has a blend shape of the same name.
  void SetSharedMesh(std::shared_ptr<Mesh> mesh) override;

  /// One for each of the mesh's bind poses. Vertices of a bone that is missing or gone stay where they are in the mesh.
  void SetBones(const std::vector<Engine::Transform*>& bones);
  std::vector<Engine::Transform*> Bones() const;
  /// Takes as bones the objects at or below `root` that the mesh names, and `root` as the root bone.
  void FindBones(GameObject& root);
  Engine::Transform* RootBone() const { return rootBone_ ? &rootBone_->Transform() : nullptr; }
  void SetRootBone(Engine::Transform* bone) { rootBone_ = bone ? &bone->Object() : nullptr; }

  /// From 0 to 100. An index that the mesh lacks reads 0 and cannot be set.
  float GetBlendShapeWeight(int index) const;
  void SetBlendShapeWeight(int index, float weight);

  /// While this is on, `Bounds` measures every vertex as it is posed now. It is off at first.
  bool UpdateWhenOffscreen() const { return updateWhenOffscreen_; }
  void SetUpdateWhenOffscreen(bool update) { updateWhenOffscreen_ = update; }

  Engine::Bounds Bounds() const override;
  std::optional<Drawable> Describe() const override;

 private:
  std::shared_ptr<const MorphedVertices> Morph() const;

  std::vector<QPointer<GameObject>> bones_;
  QPointer<GameObject> rootBone_;
  std::vector<float> weights_;
  bool updateWhenOffscreen_ = false;
  mutable std::shared_ptr<const MorphedVertices> morphed_;
  mutable std::optional<std::uint32_t> morphedRevision_;
};

}  // namespace Kivos::Engine
