#pragma once

#include "engine/render/light.h"
#include "engine/runtime/game_object.h"

namespace Kivos::Engine {

/// The standard light rig's object and its four lights, which are its children.
struct StudioLights {
  GameObject& Object;
  Light& Key;     ///< Warm, from the upper left of the viewer.
  Light& Back;    ///< The rim that lifts the figure off the backdrop.
  Light& Sky;     ///< Soft and cool, from above.
  Light& Ground;  ///< The warm bounce from the floor.
};

/// The light under which the app, the render server and the thumbnails all show an avatar, for a camera that looks
/// along -z.
StudioLights CreateLightRig(GameObject* parent = nullptr);

/// A soft, round shadow that lies on the floor at its object's origin. `radius` is in metres.
GameObject& CreateGroundShadow(GameObject* parent = nullptr, float radius = 0.55F);

}  // namespace Kivos::Engine
