/*
 * Hands the request to the painter and returns its count.
 */
#include "engine/render/unused_assets.h"

#include "engine/render/gl/painter.h"

namespace Kivos::Engine {

std::size_t UnloadUnusedAssets() {
  return Gl::Painter::DropUnused();
}

}  // namespace Kivos::Engine
