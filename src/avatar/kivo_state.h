#pragma once

#include <QStringList>
#include <utility>

#include "models/asset_container.h"
#include "models/subcategory.h"

namespace Kivos::Avatars {

/// The undo record: enough to take back the last change, and no earlier one.
struct KivoState {
  /// The kind of the last change; `Invalid` when there is nothing to undo.
  Models::Subcategory::Type CurrentSubcategory = Models::Subcategory::Type::Invalid;
  QString SubcategoryName;  ///< The wardrobe slot or the face part that changed.
  QString AssetName;        ///< The colour or face element before the change, or the wearable just put on.
  Models::AssetContainerPtr CurrentAssetContainer;  ///< The wearable last added.
  QStringList Clothes;                              ///< What was worn before the last wardrobe change.
  QString LastAssetName;                            ///< `AssetName` before the last wardrobe change.
  QString SkinColorName;                            ///< The skin colour before the last change of skin.

  void SaveWardrobeName(QString name) { LastAssetName = std::exchange(AssetName, std::move(name)); }
};

}  // namespace Kivos::Avatars
