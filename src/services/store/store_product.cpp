/*
 * Builds a store product from a backend asset and converts it to and from JSON. The constructor
 * replaces missing fields with defaults and starts loading the preview, then reads the store's
 * data and the tags. Tags set flags and fill at most two labels, in the order in which they
 * arrive.
 */
#include "services/store/store_product.h"

#include <map>

#include "platform/json/json.h"

namespace Kivos::Services {
namespace {

// Keys are matched exactly, so a tag "Limited" with a capital finds no label.
const std::map<QString, LabelType> kTagsToLabelTypeMap = {
    {"special edition", LabelType::SpecialEdition},
    {"coming soon", LabelType::ComingSoon},
    {"rare find", LabelType::RareFind},
    {"limited", LabelType::Limited},
    {"only a few left", LabelType::OnlyAFewLeft},
    {"one of a kind", LabelType::OneOfAKind},
    {"featured", LabelType::Featured},
    {"tessaro series", LabelType::TessaroSeries},
    {"today only", LabelType::TodayOnly},
};

}  // namespace

StoreProduct::StoreProduct(const Model::Asset& asset)
    : Guid(asset.AssetId.value_or("")),
      Title(asset.DisplayName.value_or("")),
      Description(asset.Description.value_or("")),
      Price(asset.Price ? asset.Price->ToInt64() : 0),
      IsFreeItem(!asset.Price),
      IsSoldOut(asset.AvailableInstanceCount && *asset.AvailableInstanceCount <= Decimal(0)),
      IsOnMarketplace(asset.Store.has_value()),
      Rarity(asset.Rarity.value_or(Model::Asset::RarityEnum{})),
      previewSpriteTexture(PreviewTexture::Load(asset.Name.value_or(""), asset.IconThumbnailUrl.value_or(""))) {
  if (asset.Store) {
    // Either source is enough: a count at or below 0, or the store's own flag. A missing count
    // does not mean sold out.
    IsSoldOut = IsSoldOut || asset.Store->SoldOut.value_or(false);
    HasTimer = asset.Store->ExpirationTime.has_value();
    Expiration = asset.Store->ExpirationTime.value_or("");
  }
  if (!asset.Tags) return;
  for (const QString& tag : *asset.Tags) {
    if (tag == "verified") IsVerified = true;
    if (tag == "already own") IsOwn = true;
    const auto label = kTagsToLabelTypeMap.find(tag);
    // The first tag with a label takes the upper slot, the second the lower, and later ones are
    // dropped: "limited", "verified", "featured" gives Limited above Featured.
    LabelType& slot = UpperLabelType == LabelType::None ? UpperLabelType : LowerLabelType;
    if (label != kTagsToLabelTypeMap.end() && slot == LabelType::None) slot = label->second;
  }
}

QString StoreProduct::ToJson() const {
  return Json::ToFieldJson(*this);
}

StoreProduct StoreProduct::FromJson(const QString& json) {
  return Json::FromFieldJson<StoreProduct>(json);
}

}  // namespace Kivos::Services
