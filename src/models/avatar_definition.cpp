/*
 * Builds, reads, writes and compares avatar definitions. Their arrays are wrapped once as shared
 * constant lists, which lets copies of a definition point to the same list.
 */
#include "models/avatar_definition.h"

#include <QHash>

#include "platform/json/json.h"

namespace Kivos::Models {

ClothesArray MakeClothes(QStringList assetIds) {
  return std::make_shared<const QStringList>(std::move(assetIds));
}

FaceBlendshapeArray MakeFaceBlendshapes(std::vector<KivosAvatarBlendShapeDefinition> choices) {
  return std::make_shared<const std::vector<KivosAvatarBlendShapeDefinition>>(std::move(choices));
}

AvatarDefinitionPtr KivosAvatarDefinition::FromJson(const QString& json) {
  // The optional separates a blank text, which gives null, from an object that merely lacks some
  // keys.
  auto definition = Json::FromFieldJson<std::optional<KivosAvatarDefinition>>(json);
  return definition ? std::make_shared<KivosAvatarDefinition>(std::move(*definition)) : nullptr;
}

QString KivosAvatarDefinition::ToJson() const {
  return Json::ToFieldJson(*this);
}

std::optional<QString> KivosAvatarDefinition::GetEquippedAssetNameForSubcategoryName(
    const QString& subcategoryName) const {
  if (!Clothes) return std::nullopt;
  for (const QString& id : *Clothes) {
    // Ids are matched by prefix, so the order of `Clothes` decides between several matches.
    if (id.startsWith(subcategoryName, Qt::CaseInsensitive)) return id;
  }
  return std::nullopt;
}

std::size_t KivosAvatarDefinition::GetHashCode() const {
  // Hashes the arrays by address, because equality compares them by identity; hashing their
  // contents would add cost without telling more definitions apart.
  std::size_t hash = qHash(BodyTypeLabel) ^ qHash(Clothes.get());
  if (FaceBlendshapes) hash ^= qHash(FaceBlendshapes.get());
  for (const QString* color : {&EyeColor, &EyebrowColor, &FacialHairColor, &HairColor, &SkinColor}) {
    if (!color->isEmpty()) hash ^= qHash(*color);
  }
  return hash;
}

}  // namespace Kivos::Models
