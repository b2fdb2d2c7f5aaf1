#pragma once

#include <QString>
#include <memory>
#include <optional>

namespace Kivos::Engine {

/// How cloth should behave.
struct ClothProperties {
  float Stiffness = 1;
  float Damping = 0;

  bool operator==(const ClothProperties&) const = default;
};

/// The settings of one of a character's renderers. Slots that name the same asset are drawn by the same renderer.
struct RendererAsset {
  QString Name;
  bool UpdateWhenOffscreen = false;
  std::optional<ClothProperties> Cloth;
};

/// Null stands for a character's default renderer.
using RendererAssetPtr = std::shared_ptr<const RendererAsset>;

}  // namespace Kivos::Engine
