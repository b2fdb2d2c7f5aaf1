#pragma once

namespace Kivos::Core {

/// What a host can ask of the render server's process.
class ApplicationManager {
 public:
  /// Quits once control is back in the event loop.
  void Exit();
  /// Empties the cache of downloaded content. What is loaded stays loaded.
  void ClearCache();
};

}  // namespace Kivos::Core
