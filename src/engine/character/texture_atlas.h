#pragma once

#include <QRectF>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/character/character_recipe.h"
#include "engine/render/texture.h"

namespace Kivos::Engine {

/// Several overlay lists, each painted into its own tile of one texture.
struct TextureAtlas {
  std::vector<OverlayList> Tiles;
  /// Where each tile lies, on a scale on which the texture is `resolution` wide and high.
  std::vector<QRectF> Regions;
  std::shared_ptr<const Engine::Texture> Texture;
  glm::vec2 CropResolution{0};   ///< The texture's real size in pixels.
  glm::vec2 ResolutionScale{1};  ///< By how much the tiles were shrunk to fit.

  /// Paints and packs the tiles into a texture of at most `resolution` pixels each way. An empty list is a white
  /// tile. A lone tile fills the texture.
  static TextureAtlas Build(std::vector<OverlayList> tiles, int resolution);
};

}  // namespace Kivos::Engine
