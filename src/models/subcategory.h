#pragma once

#include <QString>

namespace Kivos::Models {

/// One subcategory of the avatar editor, as far as content and the avatar need to know it.
struct Subcategory {
  enum class Type {
    WardrobeAsset,
    FaceElement,
    EyeColor,
    HairColor,
    SkinColor,
    FacialHairColor,
    EyebrowColor,
    Invalid
  };

  QString Name;  ///< A `WardrobeSubcategory` word such as "hat", or a face part such as "nose".
  Type SubcategoryType = Type::Invalid;
};

}  // namespace Kivos::Models
