#pragma once

#include "engine/runtime/component.h"
#include "engine/runtime/frame_loop.h"

namespace Kivos::Core {

/// Asks for sixty frames a second.
class Framerate : public Engine::Component {
  void Start() override { Engine::FrameLoop::Instance().SetTargetFrameRate(60); }
};

}  // namespace Kivos::Core
