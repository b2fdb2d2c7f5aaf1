/*
 * Turns recipes, which name their pieces, into slots that hold the loaded assets. `Merge` unpacks
 * each recipe through the index, joins slots with the same asset, and gathers hide masks and
 * hidden names along the way. The masks take effect only when `UpdateMeshHideMasks` spreads them
 * over the slots.
 */
#include "engine/character/character_recipe.h"

#include <algorithm>

#include "platform/log.h"

namespace Kivos::Engine {

std::vector<SlotData> Unpack(const Recipe& recipe, const PieceIndex& index) {
  std::vector<SlotData> meshSlots;
  for (const RecipeSlot& named : recipe.Slots) {
    SlotData slot;
    slot.Asset = index.Find<SlotDataAsset>(named.SlotName);
    if (!slot.Asset) {
      LogError(QString("Recipe %1 names the slot %2, which is not loaded").arg(recipe.Name, named.SlotName));
      continue;
    }
    slot.UseAtlasOverlay = named.UseAtlasOverlay;
    for (const QString& name : named.OverlayNames) {
      if (auto overlay = index.Find<OverlayDataAsset>(name)) {
        slot.Overlays.push_back(std::move(overlay));
      } else {
        LogError(QString("Recipe %1 names the overlay %2, which is not loaded").arg(recipe.Name, name));
      }
    }
    meshSlots.push_back(std::move(slot));
  }
  return meshSlots;
}

CharacterRecipe CharacterRecipe::Merge(const std::vector<std::shared_ptr<Recipe>>& recipes, const PieceIndex& index) {
  CharacterRecipe merged;
  QStringList hidden;
  for (const auto& recipe : recipes) {
    for (SlotData& slot : Unpack(*recipe, index)) {
      // Slots match by asset. If the base gives a body the overlay A and a later recipe names the
      // body with B, the result is one body with A, then B. The first mention sets the slot's
      // place and its `UseAtlasOverlay`.
      const auto known = std::ranges::find(merged.Slots, slot.Asset, &SlotData::Asset);
      if (known == merged.Slots.end()) {
        merged.Slots.push_back(std::move(slot));
      } else {
        known->Overlays.insert(known->Overlays.end(), slot.Overlays.begin(), slot.Overlays.end());
      }
    }
    merged.HideMasks.insert(merged.HideMasks.end(), recipe->HideMasks.begin(), recipe->HideMasks.end());
    hidden += recipe->Hides;
  }
  // Done after all recipes are merged, so that a recipe can also hide a slot that a later one
  // adds.
  std::erase_if(merged.Slots, [&](const SlotData& slot) { return hidden.contains(slot.SlotName()); });
  return merged;
}

void CharacterRecipe::UpdateMeshHideMasks() {
  for (SlotData& slot : Slots) {
    // Starting from empty lets the method run again without keeping triangles from masks that are
    // gone.
    slot.HideMask.clear();
    for (const MeshHideMask& mask : HideMasks) {
      if (mask.SlotName != slot.SlotName()) {
        continue;
      }
      // Grows to the longest mask and never shrinks, with new entries false. The masks 1,0,0 and
      // 0,0,0,0,1 together give 1,0,0,0,1.
      slot.HideMask.resize(std::max(slot.HideMask.size(), mask.Triangles.size()));
      for (std::size_t i = 0; i < mask.Triangles.size(); ++i) {
        if (mask.Triangles[i]) {
          slot.HideMask[i] = true;
        }
      }
    }
  }
}

void CharacterRecipe::AddDnaUpdater(std::shared_ptr<const DnaConverter> converter) {
  // Compares pointers, so two separate converters with equal settings both stay.
  if (converter && std::ranges::find(DnaConverters, converter) == DnaConverters.end()) {
    DnaConverters.push_back(std::move(converter));
  }
}

}  // namespace Kivos::Engine
