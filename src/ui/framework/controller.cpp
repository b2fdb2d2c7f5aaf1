/*
 * Forwards model and view events from the event bus to a screen, dropping those that arrive while
 * it is inactive.
 */
#include "ui/framework/controller.h"

#include "core/app_context.h"

namespace Kivos::UI {

Controller::Controller(std::unique_ptr<IModel> model, UI::View view) : model_(std::move(model)), view_(view) {
  Context().EventBus().Subscribe(EventTypes::UpdateModel, this, &Controller::OnModelUpdate);
  Context().EventBus().Subscribe(EventTypes::UpdateView, this, &Controller::OnViewUpdate);
}

void Controller::ModelLoad() {
  if (view_.IsActive()) view_.OnModelLoad(*model_);
}

void Controller::OnModelUpdate() {
  if (view_.IsActive()) view_.OnModelUpdate(*model_);
}

void Controller::OnViewUpdate() {
  if (view_.IsActive()) view_.OnViewUpdate(*model_);
}

// Activation must come first, because ModelLoad skips an inactive view and the screen would open
// without its model.
void Controller::OnTransitionInBegin() {
  view_.SetActive(true);
  ModelLoad();
}

}  // namespace Kivos::UI
