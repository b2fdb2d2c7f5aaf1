#pragma once

#include <cstdint>

#include "engine/gltf/model.h"

// Things that appear in the pack's pictures and video, but that nobody wears.
namespace Kivos::Pack {

Engine::Model CoatHanger();

/// A present, 0.6 m wide, that stands on its origin; its lid, whose origin is its underside; and a star of that size.
Engine::ModelNode GiftBox();
Engine::ModelNode GiftLid();
Engine::ModelNode GoldStar();

/// A slip of paper, a dot or a little star, by `kind`, about a metre across.
Engine::ModelNode Confetto(int kind, std::uint32_t rgb);

}  // namespace Kivos::Pack
