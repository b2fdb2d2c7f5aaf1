#pragma once

#include <QtQml/qqmlregistration.h>

#include "engine/canvas/focus_trap.h"
#include "engine/canvas/tinted_image.h"
#include "engine/render/stage_cover.h"

namespace Kivos::UI {

/// Makes the engine's image item a type of the module that templates import.
struct TintedImageType {
  Q_GADGET
  QML_FOREIGN(Kivos::Engine::TintedImage)
  QML_NAMED_ELEMENT(TintedImage)
};

/// Makes the engine's focus trap a type of the module, for the shades of popups.
struct FocusTrapType {
  Q_GADGET
  QML_FOREIGN(Kivos::Engine::FocusTrap)
  QML_NAMED_ELEMENT(FocusTrap)
};

/// Makes the engine's stage cover a type of the module, for pages whose paper hides the 3-D scene.
struct StageCoverType {
  Q_GADGET
  QML_FOREIGN(Kivos::Engine::StageCover)
  QML_NAMED_ELEMENT(StageCover)
};

/// Call before the first template is built: it keeps the linker from dropping the module's types.
void UseQmlTypes();

}  // namespace Kivos::UI
