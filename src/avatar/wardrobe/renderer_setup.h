#pragma once

#include "engine/character/character_data.h"

namespace Kivos::Avatars {

/// Readies a character for a mesh combine: updates its hide masks, makes its root and skeleton at the first build, and
/// leaves it with one renderer, without materials, for each renderer asset of its generated materials.
void EnsureUmaDataSetup(Engine::CharacterData& data);

}  // namespace Kivos::Avatars
