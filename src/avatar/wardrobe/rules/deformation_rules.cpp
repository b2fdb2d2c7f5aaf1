/*
 * Turns the worn garments into fitting instructions for the build and leaves the outfit itself
 * untouched. The rules reach the resolver through `AddSlotDeformOrder`, which takes the slot that
 * gives way and then the slots it gives way to, or through `SetBlendshape`. `PantsDeformationRule`
 * carries its findings from `ShouldRun` to `Enforce` in fields, so the two must run back to back;
 * the other rules keep no state.
 */
#include "avatar/wardrobe/rules/deformation_rules.h"

#include <map>

#include "avatar/wardrobe/outfit_queries.h"
#include "avatar/wardrobe/wardrobe_conflict_resolver.h"

namespace Kivos::Avatars {
namespace {

using Models::CollisionMode;
using Models::WardrobeSlot;

constexpr char kPantsOverShoesShape[] = "pants_geo_over";

bool IsPants(const Models::AssetContainer& container) {
  return container.Subcategory == ToString(Models::WardrobeSubcategory::pants);
}

}  // namespace

bool TopsDeformationRule::ShouldRun(const Outfit& outfit, const WardrobeAdjustment& /*adjustment*/) {
  return TopsOf(outfit).size() > 1;
}

void TopsDeformationRule::Enforce(const Outfit& outfit, const WardrobeAdjustment& /*adjustment*/) {
  std::multimap<int, QString> slotsByLayer;  // Tops of one layer keep their order.
  for (const auto& top : TopsOf(outfit)) slotsByLayer.emplace(top->CollisionData.Layer, top->Slot());
  QStringList innermostFirst;
  for (const auto& [layer, slot] : slotsByLayer) innermostFirst.append(slot);
  // The outermost top has nothing above it and gets no order. Tops in slots a, b, c on layers 2,
  // 0, 1 sort to b, c, a, which yields b: [c, a] and c: [a].
  for (qsizetype i = 0; i + 1 < innermostFirst.size(); ++i) {
    Resolver().AddSlotDeformOrder(innermostFirst[i], innermostFirst.mid(i + 1), *this);
  }
}

bool PantsDeformationRule::ShouldRun(const Outfit& outfit, const WardrobeAdjustment& /*adjustment*/) {
  // All three fields are set afresh on each call, so nothing found in an earlier resolution
  // reaches `Enforce`.
  pants_ = First(outfit, IsPants);
  hasShoes_ = FirstInSlot(outfit, WardrobeSlot::shoes) != nullptr;
  layerOneTop_ = FirstOnLayer(TopsOf(outfit), 1);
  return pants_ && (hasShoes_ || layerOneTop_);
}

void PantsDeformationRule::Enforce(const Outfit& /*outfit*/, const WardrobeAdjustment& /*adjustment*/) {
  QStringList order;
  if (layerOneTop_) {
    order.append(layerOneTop_->Slot());
  }
  // Pants in another mode get no shoes entry. With shoes on and no layer-1 top their list is then
  // empty, and it is still submitted.
  if (hasShoes_ && pants_->CollisionData.Mode == CollisionMode::simulated) {
    order.append(ToString(WardrobeSlot::shoes));
  }
  Resolver().AddSlotDeformOrder(ToString(WardrobeSlot::legs), order, *this);
}

bool PantsOverShoesBlendshapeRule::ShouldRun(const Outfit& /*outfit*/, const WardrobeAdjustment& /*adjustment*/) {
  // Runs for any outfit, so that the shape is set to 0 explicitly when the conditions for 100 are
  // not met.
  return true;
}

void PantsOverShoesBlendshapeRule::Enforce(const Outfit& outfit, const WardrobeAdjustment& /*adjustment*/) {
  const auto pants = First(outfit, [](const Models::AssetContainer& container) {
    return IsPants(container) && container.CollisionData.Mode == CollisionMode::blend;
  });
  if (!pants) {
    Resolver().SetBlendshape({kPantsOverShoesShape, 0}, *this, "Not wearing pants with collision mode: blend");
  } else if (!FirstInSlot(outfit, WardrobeSlot::shoes)) {
    Resolver().SetBlendshape({kPantsOverShoesShape, 0}, *this,
                             "[" + pants->assetId + "]'s mode is set to blend, but we aren't wearing shoes.");
  } else {
    Resolver().SetBlendshape({kPantsOverShoesShape, 100}, *this,
                             "[" + pants->assetId + "]'s mode is set to blend and we are wearing shoes");
  }
}

bool HairHatDeformationRule::ShouldRun(const Outfit& outfit, const WardrobeAdjustment& /*adjustment*/) {
  return FirstInSlot(outfit, WardrobeSlot::hat) && FirstInSlot(outfit, WardrobeSlot::hair);
}

void HairHatDeformationRule::Enforce(const Outfit& /*outfit*/, const WardrobeAdjustment& /*adjustment*/) {
  Resolver().AddSlotDeformOrder(ToString(WardrobeSlot::hair), {ToString(WardrobeSlot::hat)}, *this);
}

}  // namespace Kivos::Avatars
