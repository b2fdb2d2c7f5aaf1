#pragma once

#include <QRectF>
#include <QString>
#include <functional>
#include <memory>

#include "engine/character/renderer_asset.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Kivos::Engine {

class Skeleton;
struct CharacterData;
struct SlotData;

/// Gives a body its shape, by setting bones of its skeleton after every build.
using DnaConverter = std::function<void(Skeleton&)>;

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

  // The rest is optional.
  RendererAssetPtr Renderer;
  std::shared_ptr<const DnaConverter> DnaUpdater;
  /// Told in each build which material and which region of its atlas the slot got.
  std::function<void(CharacterData&, const SlotData&, Engine::Material&, QRectF)> Atlassed;
};

}  // namespace Kivos::Engine
