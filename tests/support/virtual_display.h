#pragma once

#include <sys/types.h>

namespace Kivos::Testing {

/// An X server for this process and its children alone, so that tests running side by side cannot take the keyboard
/// focus from each other. Make it before the application object.
class VirtualDisplay {
 public:
  VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;
  ~VirtualDisplay();

 private:
  pid_t server_;
};

}  // namespace Kivos::Testing
