#pragma once

#include <cstddef>

namespace Kivos::Engine {

/// Frees the graphics device's copies of the meshes and textures that nobody holds any more, and gives their number.
/// Drawing does the same, so this is for the stretches in which nothing is drawn.
std::size_t UnloadUnusedAssets();

}  // namespace Kivos::Engine
