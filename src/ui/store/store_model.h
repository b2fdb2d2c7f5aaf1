#pragma once

#include "platform/task.h"
#include "ui/framework/screen_model.h"

namespace Kivos::UI {

/// Feeds the store screen its products, the user's balance and the coin packs.
class StoreModel : public IModel {
 public:
  void SubscribeAll() override;
  void UnsubscribeAll() override;

 private:
  Task<> FetchItems();
  void UnloadProducts();
};

}  // namespace Kivos::UI
