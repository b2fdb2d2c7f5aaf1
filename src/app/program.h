#pragma once

#include "core/config_records.h"
#include "engine/render/display.h"

namespace Kivos::App {

/// Kivos inside a running Qt application: the display and the scenes, from start to orderly end.
/// The settings and the data folder must be in place; whoever makes one then runs or steps the frame loop.
class Program {
 public:
  static Engine::Display::Kind DisplayKindOf(Core::AppMode mode);

  explicit Program(Core::AppMode mode, const QString& firstScene = "Main");
  ~Program();

 private:
  Engine::Display display_;
};

}  // namespace Kivos::App
