/*
 * Copies a product, settles its ownership against the closet, and pushes the result into the
 * title, picture, chips, price, countdown and rarity badge. Awake must have run first, since it
 * finds the child parts that SetStoreProduct drives. The picture has a path of its own:
 * ShowPicture runs at once and again when the texture reports that it has loaded, reading product_
 * both times.
 */
#include "ui/store/card/product_preview_presenter.h"

#include "core/app_context.h"
#include "services/store/closet_manager.h"
#include "ui/store/card/label_slots_widget.h"
#include "ui/store/card/timer_widget.h"
#include "ui/store/coins/coin_interfaces.h"
#include "ui/store/find_part.h"

namespace Kivos::UI {

void ProductPreviewPresenter::Awake() {
  Require({{title_, "_title was not set!"},
           {verifiedIcon_, "_verifiedIcon was not set!"},
           {assetImage_, "_assetImage was not set!"},
           {soldOutImage_, "_soldOutImage was not set!"},
           {rarityWidget_, "RarityWidget was not set!"}});
  if (hasPrice_) coins_ = RequirePart<ICoinAmountWithFreeOption>(this, "ICoinAmountWithFreeOption");
  labelSlots_ = RequirePart<ILabelSlots>(this, "ILabelSlots");
  timer_ = RequirePart<TimerWidget>(this, "IThumbnailTimer");
}

void ProductPreviewPresenter::SetStoreProduct(const Services::StoreProduct& product) {
  if (!timer_) throw Error("The product preview has not woken");

  // The picture of the item shown before may still arrive, and is not this one's.
  if (product_.previewSpriteTexture) product_.previewSpriteTexture->TextureLoaded.Remove(this);
  product_ = product;
  // Ownership comes first because the next line uses it: an item that is sold out but owned ends
  // with IsSoldOut false.
  product_.IsOwn = Context().ClosetManager().DoesClosetContainItemWithGuid(product_.Guid);
  product_.IsSoldOut = product_.IsSoldOut && !product_.IsOwn;
  if (product_.previewSpriteTexture) {
    product_.previewSpriteTexture->TextureLoaded.Add(this, &ProductPreviewPresenter::ShowPicture);
  }

  // The template's rarity, timer and title properties read product_ through this signal, so the
  // copy must be complete before it is emitted.
  emit shown();
  Engine::ItemRef(verifiedIcon_->parentItem()).SetActive(product_.IsVerified);
  title_.SetText(product_.Title);
  ShowPicture();
  labelSlots_->SetUpperLabelType(product_.UpperLabelType);
  labelSlots_->SetLowerLabelType(product_.LowerLabelType);
  if (coins_) {
    coins_->SetAmount(product_.Price);
    coins_->SetIsFree(product_.IsFreeItem);
  }
  timer_->Follow(product_);

  // The badge is part of the remembered pair, so swapping the badge applies the rarity again even
  // when the number is the same, while repeating both does nothing.
  const std::pair<const RarityWidget*, int> rarity(rarityWidget_, Rarity());
  if (std::exchange(appliedRarity_, rarity) != rarity) rarityWidget_->SetRarity(Rarity());
}

int ProductPreviewPresenter::Rarity() const {
  if (!product_.RarityLabel.isEmpty()) return RarityWidget::GetRarityType(product_.RarityLabel);
  using enum Services::Model::Asset::RarityEnum;
  // A value outside Basic to Veryrare falls back to Basic. A text label, where there is one, has
  // already decided.
  return static_cast<int>(product_.Rarity < Basic || product_.Rarity > Veryrare ? Basic : product_.Rarity);
}

void ProductPreviewPresenter::ShowPicture() {
  const bool loaded = product_.IsTextureLoaded();
  spinner_.SetActive(!loaded);
  soldOutImage_.SetActive(loaded && product_.IsSoldOut);
  ownImage_.SetActive(loaded && product_.IsOwn);
  assetImage_.SetActive(loaded);
  if (!loaded) return;
  assetImage_.SetColor(QColor(255, 255, 255, product_.IsSoldOut || product_.IsOwn ? 128 : 255));
  assetImage_.SetImage(product_.previewSpriteTexture->Image());
}

}  // namespace Kivos::UI
