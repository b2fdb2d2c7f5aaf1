#pragma once

#include "engine/runtime/component.h"

namespace Kivos::Server {

/// Places its object's camera before the avatar, and keeps the whole figure in view, raised arms and tall hats
/// included, whatever the shape of the camera's target.
class WholeFigureFraming : public Engine::Component {
  void Awake() override;
  void LateUpdate() override;
};

}  // namespace Kivos::Server
