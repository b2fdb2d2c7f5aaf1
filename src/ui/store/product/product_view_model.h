#pragma once

#include <optional>

#include "platform/task.h"
#include "ui/framework/screen_model.h"

namespace Kivos::UI {

/// Feeds the product view the coin packs and the balance, and delivers what it has bought: into the closet, onto the
/// avatar, and on to the celebration.
class ProductViewModel : public IModel {
 public:
  void SubscribeAll() override;
  /// Keeps listening for a bought item: a payment may end after the user has left the page.
  void UnsubscribeAll() override;

 private:
  void OnGetSelectedItem() { Forget(LoadPacksAndBalance()); }
  Task<> LoadPacksAndBalance();
  Task<> LoadBalance();
  Task<> DownloadAssetAndEquip(QString productJson);
  /// Puts it on the avatar while the user is still in the store, and then yields its subcategory.
  Task<std::optional<QString>> DownloadAndWear(QString guid);

  bool hearsPurchases_ = false;
};

}  // namespace Kivos::UI
