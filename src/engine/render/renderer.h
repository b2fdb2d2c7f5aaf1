#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/picture.h"
#include "engine/runtime/component.h"

namespace Kivos::Engine {

/// Shows a mesh at its object, each sub-mesh with the material of the same index, while it is active and enabled.
/// Nothing here touches the graphics device.
class Renderer : public Component {
 public:
  using MaterialList = std::vector<std::shared_ptr<Material>>;

  const std::shared_ptr<Mesh>& SharedMesh() const { return mesh_; }
  virtual void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

  /// The materials drawn with. Other renderers may hold the same ones.
  const MaterialList& SharedMaterials() const { return materials_; }
  void SetSharedMaterials(MaterialList materials);
  /// The first material, or null.
  std::shared_ptr<Material> SharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }
  void SetSharedMaterial(std::shared_ptr<Material> material);
  /// Materials of this renderer's own. The first call after they were set replaces each with a copy.
  const MaterialList& Materials();

  /// Both are on at first, and matter under a light that casts shadows.
  bool CastsShadows() const { return castsShadows_; }
  void SetCastsShadows(bool casts) { castsShadows_ = casts; }
  bool ReceivesShadows() const { return receivesShadows_; }
  void SetReceivesShadows(bool receives) { receivesShadows_ = receives; }

  /// The mesh's `Bounds` in world space.
  virtual Engine::Bounds Bounds() const;

  /// How it stands now; nothing without a mesh.
  virtual std::optional<Drawable> Describe() const;

 protected:
  Renderer() = default;

 private:
  std::shared_ptr<Mesh> mesh_;
  MaterialList materials_;
  bool ownsMaterials_ = false;
  bool castsShadows_ = true;
  bool receivesShadows_ = true;
};

/// The renderer of a rigid mesh.
class MeshRenderer : public Renderer {};

}  // namespace Kivos::Engine
