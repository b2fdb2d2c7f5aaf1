/*
 * Forwards clicks to the bus; `objectName` is read at each click, so a later name counts.
 */
#include "ui/framework/widgets/button_widget.h"

#include "core/app_context.h"

namespace Kivos::UI {

void ButtonWidget::Awake() {
  Require({{button_, "Could not find Button component for Button Widget"}});
  button_.RemoveAllListeners();
  button_.OnClick(this, [this] { Context().EventBus().Fire(objectName()); });
}

}  // namespace Kivos::UI
