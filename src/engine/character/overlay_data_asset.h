#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <glm/vec4.hpp>

namespace Kivos::Engine {

/// One layer of a slot's texture. A slot's overlays are painted over one another, the first at the bottom.
struct OverlayDataAsset {
  QString Name;          ///< Unique among all overlays: recipes find it by this.
  QImage Image;          ///< `Format_RGBA8888`, sRGB; v = 0 is the top row.
  QRect Rect;            ///< Where it goes, in pixels of the slot's first overlay; a null rectangle covers all of it.
  glm::vec4 Tint{1.0F};  ///< Multiplies the image; sRGB.
};

}  // namespace Kivos::Engine
