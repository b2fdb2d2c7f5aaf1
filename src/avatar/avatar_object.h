#pragma once

#include "engine/runtime/game_object.h"

namespace Kivos::Avatars {

/// Puts the complete avatar into the scene, at the origin: character, mesh combiner, head, animator, actor and
/// turntable. Two frames later it is the `UmaMap`'s actor; it shows nothing until a definition has been loaded.
Engine::GameObject& CreateAvatarObject(Engine::GameObject* parent = nullptr);

}  // namespace Kivos::Avatars
