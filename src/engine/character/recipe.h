#pragma once

#include <QStringList>
#include <vector>

namespace Kivos::Engine {

/// One slot of a recipe and what is painted on it.
struct RecipeSlot {
  QString SlotName;          ///< A `SlotDataAsset`. Naming a slot of the base recipe adds overlays to that slot.
  QStringList OverlayNames;  ///< `OverlayDataAsset`s, in paint order.
  /// Where several slots have the same overlays, this one shows only the overlay whose name contains its own.
  bool UseAtlasOverlay = false;
};

/// Triangles of another slot that a recipe covers, and that are left out while it is worn.
struct MeshHideMask {
  QString SlotName;
  std::vector<bool> Triangles;  ///< By triangle of the slot's sub-mesh. Triangles beyond its end stay.
};

/// What a bare body or one wearable is made of. It names its pieces and does not hold them.
struct Recipe {
  QString Name;
  QString WardrobeSlot;  ///< Where it is worn; empty for a race's base recipe.
  std::vector<RecipeSlot> Slots;
  std::vector<MeshHideMask> HideMasks;
  QStringList Hides;  ///< Slots that are left out whole while it is worn.
};

}  // namespace Kivos::Engine
