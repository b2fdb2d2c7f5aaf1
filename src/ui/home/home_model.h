#pragma once

#include "platform/task.h"
#include "ui/framework/screen_model.h"

namespace Kivos::UI {

/// Acts on the home screen's buttons: the store, the editor, the outside links, screenshots and signing out.
class HomeModel : public IModel {
 public:
  void SubscribeAll() override;
  void UnsubscribeAll() override;

 private:
  Task<> OpenGifs();
};

}  // namespace Kivos::UI
