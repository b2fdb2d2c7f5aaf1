#pragma once

#include <QHash>
#include <QPointer>
#include <memory>
#include <vector>

#include "engine/character/character_recipe.h"
#include "engine/runtime/game_object.h"

namespace Kivos::Engine {
class MeshCollider;
}

namespace Kivos::Avatars {

using VertexArray = std::vector<glm::vec3>;

/// A mesh that rays can meet, through a proxy object at the origin of the scene.
class IAssetMesh {
 public:
  virtual ~IAssetMesh() = default;

  virtual const Engine::Mesh& ModelMesh() const = 0;
  virtual Engine::Transform& ModelTransform() const = 0;
  virtual void SetActive(bool active) = 0;
  virtual void SetVertices(VertexArray vertices) = 0;
  /// The vertices that came from the slot asset of that name.
  virtual VertexArray GetVertices(const QString& assetName) const = 0;
  virtual void EnableCollider() = 0;
  virtual void DisableCollider() = 0;
};

/// Slot assets merged into one mesh. Its proxy object is hidden at first, and goes when this does.
class AssetMesh final : public IAssetMesh {
 public:
  AssetMesh(const QString& name, const std::vector<Engine::SlotData>& meshSlots);
  /// Wraps the mesh itself, as one asset of that name.
  AssetMesh(const QString& name, std::shared_ptr<Engine::Mesh> mesh);
  AssetMesh(const AssetMesh&) = delete;
  AssetMesh& operator=(const AssetMesh&) = delete;
  ~AssetMesh() override;

  const Engine::Mesh& ModelMesh() const override { return *mesh_; }
  Engine::Transform& ModelTransform() const override { return proxy_->Transform(); }
  void SetActive(bool active) override;
  void SetVertices(VertexArray vertices) override;
  VertexArray GetVertices(const QString& assetName) const override;
  void EnableCollider() override;
  void DisableCollider() override;

 private:
  struct Range {
    std::size_t Start = 0;
    std::size_t Length = 0;
  };

  void BuildProxy(const QString& name);

  std::shared_ptr<Engine::Mesh> mesh_;
  QHash<QString, Range> slotDataVertices_;
  QPointer<Engine::GameObject> proxy_;
  Engine::MeshCollider* meshCollider_ = nullptr;
};

}  // namespace Kivos::Avatars
