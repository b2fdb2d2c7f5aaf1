#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "backend/model/asset.h"
#include "platform/json/fields.h"
#include "services/store/label_type.h"
#include "services/store/preview_texture.h"

namespace Kivos::Services {

/// A wearable on sale, as the store's screens show it.
struct StoreProduct {
  StoreProduct() = default;
  /// Also starts loading the preview.
  explicit StoreProduct(const Model::Asset& asset);

  /// The form in which a product travels in a string event. Reading throws `Json::JsonError`.
  QString ToJson() const;
  static StoreProduct FromJson(const QString& json);

  bool IsTextureLoaded() const { return previewSpriteTexture && previewSpriteTexture->IsLoaded(); }
  /// Lets go of the preview, which is freed unless a screen still shows it.
  void Destroy() { previewSpriteTexture.reset(); }

  QString Guid;
  QString Title;
  QString Description;
  bool IsVerified = false;
  QString RarityLabel;      ///< Shown instead of `Rarity` when not empty.
  qint64 Price = 0;         ///< In coins.
  bool IsFreeItem = false;  ///< It has no price at all. A price of 0 is not "free".
  bool IsSoldOut = false;
  bool IsOwn = false;  ///< What the backend's tags say. The screens ask the closet instead.
  bool HasTimer = false;
  bool IsOnMarketplace = false;
  Model::Asset::RarityEnum Rarity{};  ///< 0 when the asset has none.
  QString Expiration;                 ///< A date and time, as received.
  std::shared_ptr<PreviewTexture> previewSpriteTexture;
  bool ShowHeaders = false;  ///< A section of the store's list begins here.
  LabelType UpperLabelType = LabelType::None;
  LabelType LowerLabelType = LabelType::None;
  KIVOS_FIELDS(Guid, Title, Description, IsVerified, RarityLabel, Price, IsFreeItem, IsSoldOut, IsOwn, HasTimer,
               IsOnMarketplace, Rarity, Expiration, previewSpriteTexture, ShowHeaders, UpperLabelType, LowerLabelType)
};

/// The service, a card and the product view share one product, so that each sees what the others learn about it.
using StoreProductPtr = std::shared_ptr<StoreProduct>;
using StoreProductList = std::vector<StoreProductPtr>;

}  // namespace Kivos::Services
