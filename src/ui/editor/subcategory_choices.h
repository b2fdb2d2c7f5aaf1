#pragma once

#include <QObject>
#include <vector>

#include "models/subcategory.h"
#include "platform/event.h"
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

  /// Raised when the wearable chosen last has been put on, or could not be. Not for one that a later choice has
  /// overtaken, whose outcome would show only for a moment.
  Event<> WearSettled;

 private:
  Task<List> Wearables(Models::Subcategory subcategory);
  Task<List> FaceElements(Models::Subcategory subcategory);
  Task<> Wear(QString name);

  int wears_ = 0;  ///< Asked for so far.
};

}  // namespace Kivos::UI
