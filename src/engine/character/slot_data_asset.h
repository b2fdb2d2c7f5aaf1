#pragma once

#include <QString>
#include <memory>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Kivos::Engine {

/// How a slot is drawn. Slots whose materials have the same name share one sub-mesh of the character.
struct SlotMaterial {
  QString Name;
  std::shared_ptr<const Material> Template;  ///< Shader and properties, for a character to copy.
  bool Atlas = false;                        ///< Whether the slots' overlays are packed into one texture.
};

/// One skinned piece of a character: a body, a pair of eyes, a jacket's cloth.
struct SlotDataAsset {
  QString Name;          ///< Unique among all slots: recipes find it by this.
  Mesh MeshData;         ///< In the race's model space, skinned by bone name. No other slot asset shares it.
  int SubMeshIndex = 0;  ///< The sub-mesh of `MeshData` that is drawn.
  SlotMaterial Material;
};

}  // namespace Kivos::Engine
