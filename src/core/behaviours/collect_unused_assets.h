#pragma once

#include "engine/render/unused_assets.h"
#include "engine/runtime/component.h"
#include "engine/runtime/frame_loop.h"

namespace Kivos::Core {

/// Has the engine unload its unused assets at intervals.
class CollectUnusedAssets : public Engine::Component {
 public:
  float CleanUpFrequency = 2;  ///< Seconds between two collections.

 private:
  void Update() override {
    const double now = Engine::FrameLoop::Instance().Time();
    if (now - lastCleanUpTime_ <= CleanUpFrequency) return;
    Engine::UnloadUnusedAssets();
    lastCleanUpTime_ = now;
  }

  double lastCleanUpTime_ = 0;
};

}  // namespace Kivos::Core
