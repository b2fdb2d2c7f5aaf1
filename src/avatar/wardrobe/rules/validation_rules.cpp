/*
 * Repairs the working outfit after the request has been applied: underwear first, then doubled
 * slots, top layers and hair under a hat. The rules read the outfit through a live reference and
 * change it through the resolver's `RemoveAsset` and `AddAsset`, so a lookup made after a change
 * sees its effect. The underwear and hair rules load wearables and may suspend; the other two
 * finish at once. `HatHairReplacementRule` also remembers the user's hairstyle across resolutions,
 * so its instance must outlive a single one.
 */
#include "avatar/wardrobe/rules/validation_rules.h"

#include <utility>

#include "avatar/body_types.h"
#include "avatar/wardrobe/outfit_queries.h"
#include "avatar/wardrobe/wardrobe_conflict_resolver.h"

namespace Kivos::Avatars {
namespace {

using Models::WardrobeSlot;

/// The wearables whose slot an earlier one has taken.
Outfit SlotDuplicates(const Outfit& outfit) {
  // Slots hat, shoes, hat, hat give the second and third hat. The result is a list of its own,
  // which lets the caller remove from the outfit while walking it.
  Outfit duplicates;
  QStringList taken;
  for (const auto& container : outfit) {
    if (taken.contains(container->Slot())) {
      duplicates.push_back(container);
    }
    taken.append(container->Slot());
  }
  return duplicates;
}

}  // namespace

bool KivoWearingUnderwearValidationRule::ShouldRun(const Outfit& outfit, const WardrobeAdjustment& /*adjustment*/) {
  // Kept in a field because `EnforceRule` and `Ensure` need it too. A female body always runs the
  // rule, since its top depends on what else is worn; a male one runs it only when the required
  // bottom is missing, and any other label skips it.
  bodyTypeLabel_ = Resolver().Source().BodyTypeLabel();
  return bodyTypeLabel_ == kFemaleRace || (bodyTypeLabel_ == kMaleRace && !FirstWithId(outfit, kMaleUnderwearBottomId));
}

Task<> KivoWearingUnderwearValidationRule::EnforceRule(const Outfit& /*outfit*/,
                                                       const WardrobeAdjustment& /*adjustment*/) {
  return bodyTypeLabel_ == kMaleRace ? Ensure(ToString(WardrobeSlot::underwearBottom), kMaleUnderwearBottomId)
                                     : EnforceFemaleUnderwear();
}

Task<> KivoWearingUnderwearValidationRule::EnforceFemaleUnderwear() {
  co_await Ensure(ToString(WardrobeSlot::underwearBottom), kFemaleUnderwearBottomId);
  co_await EnforceFemaleUnderwearTop();
}

Task<> KivoWearingUnderwearValidationRule::EnforceFemaleUnderwearTop() {
  const Outfit tops = TopsOf(Resolver().ResolvedOutfit());
  // An open layer-2 top worn alone does not cover the chest, so it counts like no top at all. Add
  // a layer-1 top beneath it and there are two tops, so the underwear top goes.
  if (tops.empty() || (tops.size() == 1 && tops[0]->CollisionData.Layer == 2 && !IsClosed(*tops[0]))) {
    co_await Ensure(ToString(WardrobeSlot::underwearTop), kFemaleUnderwearTopId);
  } else if (const auto worn = FirstInSlot(Resolver().ResolvedOutfit(), WardrobeSlot::underwearTop)) {
    Resolver().RemoveAsset(worn, *this, "User is wearing tops, removing underwearTop: " + worn->assetId);
  }
}

// The strings are taken by value because `EnforceRule` returns this task without awaiting it, and
// its temporaries are gone by the time the coroutine resumes.
Task<> KivoWearingUnderwearValidationRule::Ensure(QString slot, QString requiredId) {
  if (const auto worn = FirstInSlot(Resolver().ResolvedOutfit(), slot)) {
    if (worn->assetId == requiredId) {
      co_return;
    }
    // The wrong wearable goes before the load, so the slot is empty while the task waits. If the
    // load yields null, `AddAsset` ignores it.
    Resolver().RemoveAsset(
        worn, *this,
        QString("%1 %2 %3 is incorrect.  Should be %4").arg(bodyTypeLabel_, slot, worn->assetId, requiredId));
  }
  const auto required = co_await Resolver().Source().LoadAssetContainer(requiredId);
  Resolver().AddAsset(
      required, *this,
      QString("%1 kivo not wearing correct %2").arg(bodyTypeLabel_ == kMaleRace ? "Male" : "Female", slot));
}

bool DuplicateSlotsValidationRule::ShouldRun(const Outfit& outfit, const WardrobeAdjustment& /*adjustment*/) {
  return !SlotDuplicates(outfit).empty();
}

void DuplicateSlotsValidationRule::Enforce(const Outfit& outfit, const WardrobeAdjustment& /*adjustment*/) {
  for (const auto& duplicate : SlotDuplicates(outfit)) {
    Resolver().RemoveAsset(duplicate, *this, "Asset already present in slot: " + duplicate->Slot());
  }
}

bool TopLayersValidationRule::ShouldRun(const Outfit& outfit, const WardrobeAdjustment& /*adjustment*/) {
  return TopsOf(outfit).size() > 1;
}

void TopLayersValidationRule::Enforce(const Outfit& outfit, const WardrobeAdjustment& /*adjustment*/) {
  // The order matters: once each layer is down to one top, the second step has a single candidate
  // on layer 1 and on layer 2.
  RemoveDuplicateLayers(outfit);
  UnequipHiddenLayers(outfit);
}

void TopLayersValidationRule::RemoveDuplicateLayers(const Outfit& outfit) {
  // A copy, because `outfit` is the list that `RemoveAsset` shrinks. It also keeps the comparison
  // steady: with A on layer 1, B on 2 and C on 1, the first on layer 1 stays A, and only C goes.
  const Outfit tops = TopsOf(outfit);
  for (const auto& top : tops) {
    const int layer = top->CollisionData.Layer;
    if (FirstOnLayer(tops, layer) != top) {
      Resolver().RemoveAsset(top, *this, QString("Already wearing layer [%1] top!").arg(layer));
    }
  }
}

void TopLayersValidationRule::UnequipHiddenLayers(const Outfit& outfit) {
  // Gathered again, as the step before may have taken tops off.
  const Outfit tops = TopsOf(outfit);
  const auto outer = FirstClosedOnLayer(tops, 2);
  const auto inner = FirstOnLayer(tops, 1);
  if (outer && inner) {
    Resolver().RemoveAsset(
        inner, *this,
        QString("Layer 1 Top [%1] is hidden by closed Layer 2 Top [%2]").arg(inner->assetId, outer->assetId));
  }
}

bool HatHairReplacementRule::ShouldRun(const Outfit& outfit, const WardrobeAdjustment& adjustment) {
  // The last test stops a repeat: once the hat hairstyle is on, running again would store its own
  // id as the user's choice.
  replaceWithHatHair_ = FirstInSlot(outfit, WardrobeSlot::hat) && FirstInSlot(outfit, WardrobeSlot::hair) &&
                        !FirstWithId(outfit, kHatHairStyleId);
  // The request tells that a hat came off. Without a stored id there is nothing to go back to, as
  // when the user's own style was already the hat one.
  const bool revertToUserHair = FirstInSlot(adjustment.Removed(), WardrobeSlot::hat) && replacedHairStyleId_;
  return replaceWithHatHair_ || revertToUserHair;
}

Task<> HatHairReplacementRule::EnforceRule(const Outfit& outfit, const WardrobeAdjustment& /*adjustment*/) {
  if (replaceWithHatHair_) {
    const auto hair = FirstInSlot(outfit, WardrobeSlot::hair);
    // Stored before the swap, which takes this hairstyle out of the outfit.
    replacedHairStyleId_ = hair->assetId;
    return SwapHair(hair, kHatHairStyleId,
                    QString("User is wearing a hat. Using fallback hairstyle (%1)").arg(kHatHairStyleId));
  }
  // Emptying the field makes the return happen once per replacement. `ShouldRun` has already seen
  // a value here, so the fallback is only formal.
  const QString hairId = std::exchange(replacedHairStyleId_, std::nullopt).value_or(QString());
  return SwapHair(FirstWithId(outfit, kHatHairStyleId), hairId,
                  "User removed hat, revering back to user hairstyle (" + hairId + ")");
}

// `worn` is held by value, so it does not depend on the outfit entry that the first statement
// erases.
Task<> HatHairReplacementRule::SwapHair(Models::AssetContainerPtr worn, QString hairId, QString reason) {
  Resolver().RemoveAsset(worn, *this, reason);
  const auto hair = co_await Resolver().Source().LoadAssetContainer(hairId);
  Resolver().AddAsset(hair, *this, reason);
}

}  // namespace Kivos::Avatars
