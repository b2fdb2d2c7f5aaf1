#pragma once

#include "platform/task.h"
#include "ui/framework/screen_model.h"

namespace Kivos::UI {

/// Feeds the store screen its products, the user's balance and the coin packs. A read that fails is told of, and the
/// balance is read again every few seconds while the store is shown.
class StoreModel : public IModel {
 public:
  void SubscribeAll() override;
  void UnsubscribeAll() override;

 private:
  Task<> FetchItems();
  /// False when the balance could not be read.
  Task<bool> ShowBalance();
  void UnloadProducts();
};

}  // namespace Kivos::UI
