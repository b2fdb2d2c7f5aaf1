#pragma once

#include <QString>

#include "platform/task.h"

namespace Kivos::UI {

/// Hides the avatar and shows the store, whose close button then leads to the screen `previousScreenName`.
Task<> OpenStore(QString previousScreenName);

}  // namespace Kivos::UI
