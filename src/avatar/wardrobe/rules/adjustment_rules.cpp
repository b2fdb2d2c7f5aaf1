/*
 * Turns a wardrobe adjustment into removals and additions on the resolver. Each rule's ShouldRun
 * tells whether there is work for it, and its Enforce then makes the calls, giving the resolver
 * itself and a reason. The rules for added garments look in the outfit for what these displace.
 * The tops rule keeps state between the two calls: its ShouldRun fills the lists that its Enforce
 * reads, so it has to run first, for the same adjustment.
 */
#include "avatar/wardrobe/rules/adjustment_rules.h"

#include "avatar/wardrobe/outfit_queries.h"
#include "avatar/wardrobe/wardrobe_conflict_resolver.h"

namespace Kivos::Avatars {

bool ProcessRemovedAdjustmentRule::ShouldRun(const Outfit& /*outfit*/, const WardrobeAdjustment& adjustment) {
  return !adjustment.Removed().empty();
}

void ProcessRemovedAdjustmentRule::Enforce(const Outfit& /*outfit*/, const WardrobeAdjustment& adjustment) {
  for (const auto& removed : adjustment.Removed()) {
    Resolver().RemoveAsset(removed, *this, {});
  }
}

bool ResolveAddConflictsReplacedSlotAdjustmentRule::ShouldRun(const Outfit& /*outfit*/,
                                                              const WardrobeAdjustment& adjustment) {
  return !adjustment.Added().empty();
}

void ResolveAddConflictsReplacedSlotAdjustmentRule::Enforce(const Outfit& outfit,
                                                            const WardrobeAdjustment& adjustment) {
  for (const auto& added : adjustment.Added()) {
    // With nothing worn in the slot, FirstInSlot gives null and that is passed on, so RemoveAsset
    // has to accept null.
    Resolver().RemoveAsset(FirstInSlot(outfit, added->Slot()), *this, "Replaced with: " + added->assetId);
  }
}

bool ResolveAddConflictsGeneralSlotSettingsAdjustmentRule::ShouldRun(const Outfit& /*outfit*/,
                                                                     const WardrobeAdjustment& adjustment) {
  return !adjustment.Added().empty();
}

void ResolveAddConflictsGeneralSlotSettingsAdjustmentRule::Enforce(const Outfit& outfit,
                                                                   const WardrobeAdjustment& adjustment) {
  for (const auto& added : adjustment.Added()) {
    const Models::SlotSetting* setting = Resolver().Source().SlotSettings().GetSlotSettingForSlot(added->Slot());
    // A slot without a setting unequips nothing, and the next added garment is still looked at.
    if (setting == nullptr) {
      continue;
    }
    // Makes one call for each slot in the list, worn or not, so null can be passed here as well.
    for (const Models::WardrobeSlot slot : setting->Unequips) {
      Resolver().RemoveAsset(FirstInSlot(outfit, slot), *this,
                             QString("Slot [%1] Unequips [%2]").arg(added->Slot(), ToString(slot)));
    }
  }
}

bool ResolveAddConflictsTopsLayerConflictAdjustmentRule::ShouldRun(const Outfit& outfit,
                                                                   const WardrobeAdjustment& adjustment) {
  // Both lists are replaced at every call, even when the answer is no, so nothing from an earlier
  // adjustment remains in them.
  currentlyWornTops_ = TopsOf(outfit);
  addedTops_ = TopsOf(adjustment.Added());
  return !currentlyWornTops_.empty() && !addedTops_.empty();
}

void ResolveAddConflictsTopsLayerConflictAdjustmentRule::Enforce(const Outfit& /*outfit*/,
                                                                 const WardrobeAdjustment& /*adjustment*/) {
  // None of the three steps changes the lists, so one worn top can be passed to RemoveAsset more
  // than once. If a closed top on layer 2 is worn and tops for layers 1 and 2 are added, the first
  // and second steps both name it.
  RemoveReplacedLayers();
  PrioritizeAddingLayerOneTop();
  RemoveHiddenLayers();
}

void ResolveAddConflictsTopsLayerConflictAdjustmentRule::RemoveReplacedLayers() {
  for (const auto& worn : currentlyWornTops_) {
    // A layer holds one top: with tops worn on layers 1 and 2 and one added on layer 2, only the
    // worn one on layer 2 goes here.
    const int layer = worn->CollisionData.Layer;
    if (const auto added = FirstOnLayer(addedTops_, layer)) {
      Resolver().RemoveAsset(worn, *this,
                             QString("Replaced with new Layer [%1] top: [%2]").arg(layer).arg(added->assetId));
    }
  }
}

void ResolveAddConflictsTopsLayerConflictAdjustmentRule::PrioritizeAddingLayerOneTop() {
  const auto added = FirstOnLayer(addedTops_, 1);
  if (!added) {
    return;
  }
  for (const auto& worn : currentlyWornTops_) {
    // Only closed tops on layer 2 or above make way for the new layer one top. Open ones stay on
    // over it.
    if (worn->CollisionData.Layer >= 2 && IsClosed(*worn)) {
      Resolver().RemoveAsset(worn, *this, "Prioritizing layer one top [" + added->assetId + "] added by user");
    }
  }
}

void ResolveAddConflictsTopsLayerConflictAdjustmentRule::RemoveHiddenLayers() {
  // The reverse case: a closed top added on layer 2 removes the first one worn on layer 1. An
  // added open top, or a closed one on another layer, removes nothing here.
  if (const auto added = FirstClosedOnLayer(addedTops_, 2)) {
    Resolver().RemoveAsset(FirstOnLayer(currentlyWornTops_, 1), *this,
                           "Unequipped by closed layer [2] top: [" + added->assetId + "]");
  }
}

bool ProcessAddedAdjustmentRule::ShouldRun(const Outfit& /*outfit*/, const WardrobeAdjustment& adjustment) {
  return !adjustment.Added().empty();
}

void ProcessAddedAdjustmentRule::Enforce(const Outfit& /*outfit*/, const WardrobeAdjustment& adjustment) {
  // Adds in the adjustment's order. Conflicts are not looked at here; that is left to the rules
  // above.
  for (const auto& added : adjustment.Added()) {
    Resolver().AddAsset(added, *this, {});
  }
}

}  // namespace Kivos::Avatars
