#pragma once

#include <QRectF>
#include <memory>
#include <vector>

#include "engine/character/character_recipe.h"
#include "engine/character/renderer_asset.h"
#include "engine/character/texture_atlas.h"

namespace Kivos::Engine {

/// One mesh slot's share of a generated material.
struct MaterialFragment {
  const SlotData* Slot = nullptr;  ///< In the recipe that the material was generated from.
  QRectF AtlasRegion;              ///< On a scale on which the texture is the atlas resolution wide and high.
  bool IsRectShared = false;       ///< Another fragment has the same overlays, and so the same region.
  OverlayList Overlays;
};

/// One material of a built character, which becomes one sub-mesh.
struct GeneratedMaterial {
  std::shared_ptr<Engine::Material> Material;
  RendererAssetPtr Renderer;
  bool IsAtlas = false;
  glm::vec2 CropResolution{0};
  glm::vec2 ResolutionScale{1};
  std::vector<MaterialFragment> Fragments;
};

/// The materials of a built character.
class GeneratedMaterials {
 public:
  /// Replaces the materials by those that draw `recipe`, which must stay as it is while they are in use. A texture
  /// whose overlays have not changed since the last call is kept, so it is neither painted nor uploaded again.
  void Generate(const CharacterRecipe& recipe, int atlasResolution);

  const std::vector<GeneratedMaterial>& Materials() const { return materials_; }
  /// The distinct renderer assets of the materials, in order of first use; at least one.
  const std::vector<RendererAssetPtr>& RendererAssets() const { return rendererAssets_; }

 private:
  std::vector<GeneratedMaterial> materials_;
  std::vector<RendererAssetPtr> rendererAssets_;
  std::vector<TextureAtlas> atlases_;
};

}  // namespace Kivos::Engine
