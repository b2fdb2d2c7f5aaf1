#pragma once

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
  /// Yields the item's subcategory.
  Task<QString> DownloadAndWear(QString guid);

  bool hearsPurchases_ = false;
};

}  // namespace Kivos::UI
