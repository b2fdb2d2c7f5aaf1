#pragma once

#include "platform/event.h"

namespace Kivos::Engine {

/// Raised when the program ends, while the scene and the services still stand.
Event<>& Quitting();

/// Raised next, once the scene is gone. What outlives scene reloads, such as the loaded catalogues, is forgotten here.
Event<>& Resetting();

/// Raises `Quitting`, destroys every scene object, raises `Resetting`, stops the frame loop and unwinds whatever was
/// still waiting. Afterwards the runtime can be used afresh.
void ShutDown();

}  // namespace Kivos::Engine
