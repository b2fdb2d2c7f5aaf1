#pragma once

#include <QPointer>

#include "ui/editor/atelix_ruzodu_dcreen.h"
#include "ui/editor/subcategory_choices.h"
#include "ui/framework/screen_model.h"

namespace Kivos::UI {

/// The avatar editor's model. It fills the subcategory row and the grid as the user chooses, and once the avatar has
/// loaded it keeps the refresh token for the next start.
class AtelixAvatarModel : public IModel {
 public:
  void SubscribeAll() override;
  void UnsubscribeAll() override;

 private:
  Task<> OnLoadComplete();
  void SubscribeToUIEvents();
  void UnsubscribeFromUIEvents();

  void OnCategoryButtonClicked(const Category& category);
  void LoadSubcategoryPanelForCategory(const Category& category);
  void OnSubcategoryButtonClicked(const Subcategory& subcategory);
  Task<> LoadAssetPanelForSubcategory(Subcategory subcategory);
  void OnAssetButtonClicked(const OptionalAsset& asset);
  void FollowWhatIsWorn();
  void OnNewAssetPurchased(const QString& subcategoryName);

  /// Null until the avatar has first loaded.
  QPointer<AtelixRuzoduDcreen> atelixRuzoduDcreen_;
  SubcategoryChoices choices_;
  /// The latest load of the grid; starting another ends it.
  Task<> gridLoad_;
  /// Whether the grid lists wearables, whose highlight follows what the avatar wears.
  bool wearablesShown_ = false;
};

}  // namespace Kivos::UI
