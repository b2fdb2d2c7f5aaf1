#pragma once

#include <QStringList>
#include <memory>
#include <vector>

#include "engine/character/piece_index.h"

namespace Kivos::Engine {

using OverlayList = std::vector<std::shared_ptr<const OverlayDataAsset>>;

/// A mesh slot: one slot asset as a character wears it.
struct SlotData {
  std::shared_ptr<SlotDataAsset> Asset;  ///< Never null, and shared with every character that wears it.
  OverlayList Overlays;                  ///< In paint order.
  bool UseAtlasOverlay = false;          ///< See `RecipeSlot`.
  std::vector<bool> HideMask;            ///< By triangle of the drawn sub-mesh; empty when nothing is hidden.

  const QString& SlotName() const { return Asset->Name; }
};

/// The mesh slots of a recipe, in order. A piece that the index lacks is logged and left out.
std::vector<SlotData> Unpack(const Recipe& recipe, const PieceIndex& index = PieceIndex::Global());

/// Everything that a character is made of: a race's base recipe and the wardrobe recipes, merged.
struct CharacterRecipe {
  std::vector<SlotData> Slots;
  std::vector<MeshHideMask> HideMasks;
  std::vector<std::shared_ptr<const DnaConverter>> DnaConverters;

  /// Merges the recipes in order. A slot that is named again gains the later overlays; one that any recipe hides is
  /// left out.
  static CharacterRecipe Merge(const std::vector<std::shared_ptr<Recipe>>& recipes,
                               const PieceIndex& index = PieceIndex::Global());

  /// Gives each slot the union of the hide masks that name it.
  void UpdateMeshHideMasks();
  void ClearDnaConverters() { DnaConverters.clear(); }
  /// Null, and a converter that is there already, are ignored.
  void AddDnaUpdater(std::shared_ptr<const DnaConverter> converter);
};

}  // namespace Kivos::Engine
