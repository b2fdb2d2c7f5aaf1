#pragma once

#include "engine/character/character_data.h"
#include "engine/runtime/component.h"

namespace Kivos::Engine {

/// The stage of a build that turns a character's mesh slots into one skinned mesh for each renderer. A `Character`
/// uses the combiner on its own scene object.
class MeshCombiner : public Component {
 public:
  /// Called once a build, when the materials have been generated. It makes the root, skeleton and renderers that
  /// `data` lacks, and begins the skeleton's update. `updatedAtlas` says that UVs must be moved into atlas regions.
  virtual void UpdateCombinedMesh(bool updatedAtlas, CharacterData& data, int atlasResolution) = 0;

  /// Called once a build, when the recipe has been merged and before materials are generated for it.
  virtual void Preprocess(CharacterData& /*data*/) {}
};

}  // namespace Kivos::Engine
