#pragma once

#include <memory>
#include <vector>

#include "engine/character/generated_materials.h"
#include "engine/character/mesh_combine.h"
#include "engine/character/skeleton.h"

namespace Kivos::Engine {

class SkinnedMeshRenderer;

/// What a character's build works on. The scene objects that it points to are children of `Object`.
struct CharacterData {
  GameObject* Object = nullptr;  ///< The character's own scene object.
  std::shared_ptr<const RaceData> Race;
  CharacterRecipe Recipe;
  Engine::GeneratedMaterials GeneratedMaterials;
  Engine::BlendShapeSettings BlendShapeSettings;
  RendererAssetPtr DefaultRendererAsset;

  // The mesh combiner makes these, at the first build.
  GameObject* Root = nullptr;
  std::unique_ptr<Engine::Skeleton> Skeleton;
  std::vector<SkinnedMeshRenderer*> Renderers;
  std::vector<RendererAssetPtr> RendererAssets;  ///< What each of `Renderers` was made for.
  bool FirstBake = false;                        ///< Set once a mesh has been combined.

  /// Takes the materials off the renderers, and leaves them their meshes.
  void CleanMesh() const;
  /// Gives the renderer the mesh, and binds it to the skeleton. A bone that the skeleton lacks is logged, and its
  /// vertices stay where they were modelled.
  void ApplyMesh(Mesh mesh, SkinnedMeshRenderer& renderer) const;
};

/// Gives the renderer the asset's settings; for null, the default ones.
void ApplyRendererSettings(const RendererAssetPtr& asset, SkinnedMeshRenderer& renderer);

}  // namespace Kivos::Engine
