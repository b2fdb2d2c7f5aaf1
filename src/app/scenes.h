#pragma once

#include "core/config_records.h"

namespace Kivos::App {

/// Registers the program's scenes. "Main" starts the app in `mode`.
void RegisterScenes(Core::AppMode mode);

}  // namespace Kivos::App
