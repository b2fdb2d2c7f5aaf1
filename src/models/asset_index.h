#pragma once

#include <QStringList>
#include <vector>

#include "platform/json/fields.h"

namespace Kivos::Models {

/// The content index's record of one wearable, or the face catalogue's of one face element.
struct IndexAsset {
  QString Guid{};         ///< The backend's id, which the closet and the store use.
  QString AssetName{};    ///< The content key, which definitions and the catalogue use.
  QString Subcategory{};  ///< A `WardrobeSubcategory` word, or a face part.
  QString DisplayName{};
  QString IconThumbnailUrl{};
  QString Description{};
  QString Rarity{};  ///< Empty counts as "basic".
  QStringList Labels{};
  QStringList Catalogs{};
  bool Verified = false;  ///< Carried along only: the badge follows the label "verified".

  KIVOS_FIELDS(Guid, AssetName, Subcategory, DisplayName, IconThumbnailUrl, Description, Rarity, Labels, Catalogs,
               Verified)
  bool operator==(const IndexAsset&) const = default;
};

/// The content index: every wearable that exists.
struct AssetIndex {
  std::vector<IndexAsset> Assets;

  KIVOS_FIELDS(Assets)
};

/// The face elements that the editor offers. `Subcategory` is the face part and `AssetName` the alternative.
struct FaceElementCatalog {
  std::vector<IndexAsset> Assets = std::vector<IndexAsset>(100);

  KIVOS_FIELDS(Assets)
};

}  // namespace Kivos::Models
