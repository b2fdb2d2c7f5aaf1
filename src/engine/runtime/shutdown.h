#pragma once

#include "platform/event.h"

namespace Kivos::Engine {

/// Raised when the program ends, while the scene and the services still stand.
Event<>& Quitting();

/// Raises `Quitting`, destroys every scene object, forgets the loaded catalogues, stops the frame loop and unwinds
/// whatever was still waiting. Afterwards the runtime can be used afresh.
void ShutDown();

}  // namespace Kivos::Engine
