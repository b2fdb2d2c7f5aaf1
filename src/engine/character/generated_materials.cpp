/*
 * Groups a recipe's slots into as few materials as their settings allow, and gives each material
 * one texture atlas. `Generate` first assigns every slot to a material as a fragment, then finds
 * or paints the atlas for the fragments' distinct overlay lists and tells each fragment its
 * region. Atlases from the previous run are reused when their tiles are the same.
 */
#include "engine/character/generated_materials.h"

#include <algorithm>

namespace Kivos::Engine {
namespace {

bool CanShareMaterial(const SlotData& a, const SlotData& b) {
  const SlotMaterial& first = a.Asset->Material;
  const SlotMaterial& second = b.Asset->Material;
  // Templates match when they are the same object or equal in content; a null one matches only
  // another null.
  const bool sameLook =
      first.Template == second.Template || (first.Template && second.Template && *first.Template == *second.Template);
  // Without an atlas a material has room for one slot's texture only.
  return first.Name == second.Name && first.Atlas == second.Atlas && sameLook &&
         a.Asset->Renderer == b.Asset->Renderer && (first.Atlas || a.Overlays == b.Overlays);
}

GeneratedMaterial MaterialFor(const SlotDataAsset& asset) {
  GeneratedMaterial generated;
  // Each material gets its own copy, so the texture set later does not end up in the shared
  // template.
  generated.Material = std::make_shared<Material>(asset.Material.Template ? *asset.Material.Template : Material());
  generated.Material->SetName(asset.Material.Name);
  generated.Renderer = asset.Renderer;
  generated.IsAtlas = asset.Material.Atlas;
  return generated;
}

// Fragments with the same overlays need only one tile: the lists [skin], [skin] and [shirt] give
// two tiles, [shirt] and then [skin].
std::vector<OverlayList> DistinctTiles(const GeneratedMaterial& generated) {
  std::vector<OverlayList> tiles;
  for (const MaterialFragment& fragment : generated.Fragments) {
    if (std::ranges::find(tiles, fragment.Overlays) == tiles.end()) {
      tiles.push_back(fragment.Overlays);
    }
  }
  // In a fixed order, so that the order of dressing does not make a new atlas.
  std::ranges::sort(tiles, {}, [](const OverlayList& tile) { return tile.empty() ? QString() : tile[0]->Name; });
  return tiles;
}

void ApplyAtlas(const TextureAtlas& atlas, GeneratedMaterial& generated) {
  // A single tile without overlays leaves nothing to paint, so the material keeps the texture of
  // its template.
  if (atlas.Tiles.size() > 1 || !atlas.Tiles.front().empty()) {
    generated.Material->SetMainTexture(atlas.Texture);
  }
  generated.CropResolution = atlas.CropResolution;
  generated.ResolutionScale = atlas.ResolutionScale;
  for (MaterialFragment& fragment : generated.Fragments) {
    // The search always succeeds, since the tiles were collected from these same fragments.
    // Regions and tiles share one index.
    const auto tile = std::ranges::find(atlas.Tiles, fragment.Overlays) - atlas.Tiles.begin();
    fragment.AtlasRegion = atlas.Regions[static_cast<std::size_t>(tile)];
    // The count includes the fragment itself, so anything above one means that another fragment
    // uses the same region.
    fragment.IsRectShared = std::ranges::count(generated.Fragments, fragment.Overlays, &MaterialFragment::Overlays) > 1;
  }
}

}  // namespace

void GeneratedMaterials::Generate(const CharacterRecipe& recipe, int atlasResolution) {
  materials_.clear();
  for (const SlotData& slot : recipe.Slots) {
    // Comparing with the first fragment is enough, as every later one joined by passing the same
    // test against it.
    const auto shared = std::ranges::find_if(
        materials_, [&](const GeneratedMaterial& other) { return CanShareMaterial(*other.Fragments[0].Slot, slot); });
    GeneratedMaterial& generated =
        shared == materials_.end() ? materials_.emplace_back(MaterialFor(*slot.Asset)) : *shared;
    // Stores the slot's address, so the recipe must outlive these materials, and its list of slots
    // must not be changed meanwhile.
    generated.Fragments.push_back({.Slot = &slot, .AtlasRegion = {}, .IsRectShared = false, .Overlays = slot.Overlays});
  }

  std::vector<TextureAtlas> atlases;
  rendererAssets_.clear();
  for (GeneratedMaterial& generated : materials_) {
    std::vector<OverlayList> tiles = DistinctTiles(generated);
    const auto kept = std::ranges::find(atlases_, tiles, &TextureAtlas::Tiles);
    // Copied, not moved, because another material in this run may need the same old atlas.
    atlases.push_back(kept == atlases_.end() ? TextureAtlas::Build(std::move(tiles), atlasResolution) : *kept);
    ApplyAtlas(atlases.back(), generated);
    if (std::ranges::find(rendererAssets_, generated.Renderer) == rendererAssets_.end()) {
      rendererAssets_.push_back(generated.Renderer);
    }
  }
  // Replaced only after the loop, so that every material could search the old atlases; those no
  // longer used are dropped here.
  atlases_ = std::move(atlases);
  if (rendererAssets_.empty()) {
    // A recipe without slots still gives one default entry, so the list is never empty after a
    // run.
    rendererAssets_.emplace_back();
  }
}

}  // namespace Kivos::Engine
