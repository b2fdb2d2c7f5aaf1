#pragma once

#include <QtQml/qqmlregistration.h>

#include "server/camera/mobile_input_manager.h"

namespace Kivos::UI {

/// Lets the pages that show the avatar place the area in which a drag turns it.
struct TurntableAreaType {
  Q_GADGET
  QML_FOREIGN(Kivos::Server::MobileInputManager)
  QML_NAMED_ELEMENT(TurntableArea)
};

}  // namespace Kivos::UI
