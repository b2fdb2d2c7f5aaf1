#pragma once

#include <memory>
#include <vector>

#include "engine/character/overlay_data_asset.h"
#include "engine/character/race_data.h"
#include "engine/character/slot_data_asset.h"
#include "engine/gltf/model.h"

namespace Kivos::Engine {

/// A model cut into the pieces that characters are composed of, and the recipe that puts them together again.
struct ModelPieces {
  std::vector<std::shared_ptr<SlotDataAsset>> Slots;
  std::vector<std::shared_ptr<OverlayDataAsset>> Overlays;
  std::shared_ptr<Engine::Recipe> Recipe;
};

/// The name of the slot that the node `nodeName` becomes in the recipe `recipeName`.
QString SlotNameOf(const QString& recipeName, const QString& nodeName);

/// Makes a slot of each sub-mesh. A texture that does not tile becomes its slot's first overlay and is drawn
/// from the atlas. Throws `Error` for a mesh that is not skinned.
ModelPieces CutIntoPieces(const Model& model, const QString& recipeName);

/// The model's nodes that show no mesh, as a skeleton at rest.
TPose RestPoseOf(const Model& model);

}  // namespace Kivos::Engine
