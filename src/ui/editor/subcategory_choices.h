#pragma once

#include <QObject>
#include <vector>

#include "models/subcategory.h"
#include "platform/task.h"
#include "ui/editor/asset_button_data.h"

namespace Kivos::UI {

/// Lists what the user can choose in a subcategory: how each choice looks, whether the avatar has it now, and what
/// choosing it does.
class SubcategoryChoices : public QObject {
 public:
  using List = std::vector<AssetButtonData>;

  /// Empty for a subcategory of no known type.
  Task<List> CreateAssetButtonDataForSubcategory(Models::Subcategory subcategory);

 private:
  Task<List> Wearables(Models::Subcategory subcategory);
  Task<List> FaceElements(Models::Subcategory subcategory);
};

}  // namespace Kivos::UI
