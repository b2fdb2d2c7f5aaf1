#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "avatar/wardrobe/deformation/collision_interface.h"
#include "engine/character/mesh_combiner.h"

namespace Kivos::Avatars {

/// The avatar's mesh combiner: an ordinary combine for each renderer, with the garments deformed against each other
/// just before it and restored just after.
class KivosUmaMeshCombiner : public Engine::MeshCombiner {
 public:
  void UpdateCombinedMesh(bool updatedAtlas, Engine::CharacterData& data, int atlasResolution) override;

  /// These two do nothing until the app context exists.
  void KivosAdjustments(Engine::CharacterData& data);
  void KivosCleanUp(Engine::CharacterData& data);

 protected:
  void Start() override;

 private:
  Task<> StartUp();
  void ResetCollections();
  void CreateRenderers(Engine::CharacterData& data, bool updatedAtlas, int atlasResolution);
  void BuildCombineInstances(Engine::CharacterData& data, const Engine::RendererAssetPtr& rendererAsset);

  // These three describe the renderer being built.
  std::vector<Engine::CombineInstance> combinedMeshList_;
  std::vector<std::shared_ptr<Engine::Material>> combinedMaterialList_;
  std::optional<Engine::ClothProperties> clothProperties_;

  std::unique_ptr<ICollisionSystem> collisionSystem_;
};

}  // namespace Kivos::Avatars
