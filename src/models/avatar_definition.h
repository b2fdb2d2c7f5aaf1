#pragma once

#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "platform/json/codec.h"

namespace Kivos::Models {

/// One face-element choice.
struct KivosAvatarBlendShapeDefinition {
  QString Category;   ///< A face part, such as "ears".
  QString AssetName;  ///< The alternative, such as "smallBulky".
  bool IsEnabled = false;

  KIVOS_FIELDS(Category, AssetName, IsEnabled)
  bool operator==(const KivosAvatarBlendShapeDefinition&) const = default;
};

/// A definition's arrays never change in place, so definitions may share them. Null means absent.
using ClothesArray = std::shared_ptr<const QStringList>;
using FaceBlendshapeArray = std::shared_ptr<const std::vector<KivosAvatarBlendShapeDefinition>>;

ClothesArray MakeClothes(QStringList assetIds);
FaceBlendshapeArray MakeFaceBlendshapes(std::vector<KivosAvatarBlendShapeDefinition> choices);

/// Everything that makes one avatar: what the backend stores and the render server is sent.
struct KivosAvatarDefinition {
  QString BodyTypeLabel{};  ///< "male" or "female".
  ClothesArray Clothes{};   ///< The ids of the wearables worn; the skin colour is not among them.
  FaceBlendshapeArray FaceBlendshapes{};
  QString EyeColor = "EyeColor_DarkBrown";
  QString EyebrowColor = "HairColor_DarkBrown";
  QString FacialHairColor = "HairColor_DarkBrown";
  QString HairColor = "HairColor_DarkBrown";
  QString SkinColor = "skinColor_v0003";

  /// Null for a blank text. An absent key leaves its default. Throws `JsonError`.
  static std::shared_ptr<KivosAvatarDefinition> FromJson(const QString& json);
  /// Compact, with every field present.
  QString ToJson() const;

  /// The first of `Clothes` that begins with the name, in any letter case.
  std::optional<QString> GetEquippedAssetNameForSubcategoryName(const QString& subcategoryName) const;

  /// Compares the texts by value and the arrays by identity: a definition read again from the same text is
  /// a different one, and so is loaded again.
  bool operator==(const KivosAvatarDefinition&) const = default;
  std::size_t GetHashCode() const;

  KIVOS_FIELDS(BodyTypeLabel, Clothes, FaceBlendshapes, EyeColor, EyebrowColor, FacialHairColor, HairColor, SkinColor)
};
using AvatarDefinitionPtr = std::shared_ptr<KivosAvatarDefinition>;

}  // namespace Kivos::Models

/// A shared array is written as an array, and an absent one as an empty array.
template <Kivos::Json::List T>
struct Kivos::Json::Codec<std::shared_ptr<const T>> {
  static Value Write(const std::shared_ptr<const T>& list, Form form) { return Json::Write(list ? *list : T{}, form); }
  static void Read(const Value& value, std::shared_ptr<const T>& target, Form form) {
    T list;
    Json::Read(value, list, form);
    target = std::make_shared<const T>(std::move(list));
  }
};
