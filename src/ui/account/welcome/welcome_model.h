#pragma once

#include "platform/task.h"
#include "ui/framework/screen_model.h"

namespace Kivos::UI {

/// Leads on from the welcome screen, and probes the network at the setting "ReachabilityProbeUrl".
class WelcomeModel : public IModel {
 public:
  void SubscribeAll() override;
  void UnsubscribeAll() override;

 private:
  Task<> OnNextButtonClick();
  Task<> OnLoginButtonClick();
  Task<> OnSkipButtonClick();
  Task<> OpenForm(QString screenName);
  Task<> CheckInternet();
};

}  // namespace Kivos::UI
