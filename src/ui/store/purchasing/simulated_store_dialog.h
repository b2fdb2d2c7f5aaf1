#pragma once

#include <functional>

class QQuickItem;

namespace Kivos::UI {

/// Has the simulated store ask its buy-or-cancel question in a dialog on the canvas that `canvas` gives at the time.
void UseSimulatedStoreDialog(std::function<QQuickItem*()> canvas);

}  // namespace Kivos::UI
