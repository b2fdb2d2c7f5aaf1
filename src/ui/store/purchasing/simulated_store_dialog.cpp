/*
 * Puts the simulated store's purchase question to the user in a popup and returns the click as a
 * task's bool.
 */
#include "ui/store/purchasing/simulated_store_dialog.h"

#include "engine/canvas/template.h"
#include "platform/purchasing/purchasing.h"
#include "ui/framework/popups/ok_cancel_popup_widget.h"

namespace Kivos::UI {
namespace {

using Platform::Purchasing::Product;

// An ordinary function, not a coroutine: the product is read before it returns, so the reference
// need not outlive the call.
Task<bool> Ask(QQuickItem* canvas, const Product& product) {
  const Engine::Template source{"SimulatedStoreDialog", QUrl("qrc:/Kivos/store/purchasing/SimulatedStoreDialog.qml")};
  auto* dialog = Engine::Instantiate<OkCancelPopupWidget>(source, canvas);
  dialog->Self().Write("product", product.LocalizedTitle);
  dialog->Self().Write("price", product.LocalizedPrice.ToLocalString());

  const Completion<bool> answer;
  // Captures by copy, since this function has returned long before the user clicks.
  const auto finish = [dialog, answer](bool buy) {
    Engine::Destroy(dialog);
    answer.Resolve(buy);
  };
  dialog->OnOkButtonClicked.Add(dialog, std::bind_front(finish, true));
  dialog->OnCancelButtonClicked.Add(dialog, std::bind_front(finish, false));
  dialog->Show(0);
  return answer.GetTask();
}

}  // namespace

void UseSimulatedStoreDialog(std::function<QQuickItem*()> canvas) {
  // The module holds one handler, so a later call replaces this one.
  Platform::Purchasing::StandardPurchasingModule::Instance().SimulatedStoreDialog =
      [canvas = std::move(canvas)](const Product& product) { return Ask(canvas(), product); };
}

}  // namespace Kivos::UI
