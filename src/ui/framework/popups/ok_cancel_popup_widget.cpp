#include "ui/framework/popups/ok_cancel_popup_widget.h"

namespace Kivos::UI {

void OkCancelPopupWidget::Awake() {
  okButton_.OnClick(this, [this] { Forget(Answer(&OnOkButtonClicked)); });
  cancelButton_.OnClick(this, [this] { Forget(Answer(&OnCancelButtonClicked)); });
}

Task<> OkCancelPopupWidget::Answer(const Event<>* answer) {
  if (!IsShown()) co_return;  // A second tap while it fades is no second answer.
  co_await HideAsync();
  answer->Invoke();
}

}  // namespace Kivos::UI
