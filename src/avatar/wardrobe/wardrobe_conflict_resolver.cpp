/*
 * Runs the active rules one after another over `resolvedOutfit_` and returns what is left. A rule
 * is asked `ShouldRun` and, on yes, is awaited before the next one is asked, so each sees the
 * changes of those before it. Rules act through `RemoveAsset`, `AddAsset`, `SetBlendshape` and
 * `AddSlotDeformOrder`, which also feed the record when the source is recording. Outfit,
 * enforcements and record are members shared by all resolutions, so these take turns and begin by
 * clearing what the last one left.
 */
#include "avatar/wardrobe/wardrobe_conflict_resolver.h"

#include "avatar/wardrobe/context_wardrobe_source.h"
#include "avatar/wardrobe/outfit_queries.h"
#include "avatar/wardrobe/rules/adjustment_rules.h"
#include "avatar/wardrobe/rules/deformation_rules.h"
#include "avatar/wardrobe/rules/validation_rules.h"
#include "platform/log.h"

namespace Kivos::Avatars {
namespace {

// The comma fold evaluates from left to right, so the order of the template arguments is the order
// in which the rules run.
template <typename... Rules>
std::vector<std::unique_ptr<IRule>> MakeRules(WardrobeConflictResolver& resolver) {
  std::vector<std::unique_ptr<IRule>> rules;
  (rules.push_back(std::make_unique<Rules>(resolver)), ...);
  return rules;
}

QString Lines(const Outfit& outfit, const QString& mark = {}) {
  QString text;
  for (const auto& container : outfit) {
    text += "\t " + mark + container->assetId + " \n";
  }
  return text;
}

}  // namespace

WardrobeConflictResolver::WardrobeConflictResolver()
    : WardrobeConflictResolver(std::make_unique<ContextWardrobeSource>()) {}

WardrobeConflictResolver::WardrobeConflictResolver(std::unique_ptr<IWardrobeSource> source)
    : source_(std::move(source)) {
  ConstructActiveRulesList();
}

// Building new rules also drops what the old ones remembered, such as the hairstyle to return to
// after a hat. Call it between resolutions, because `ResolveConflicts` iterates over this list and
// may be suspended inside one of its rules.
void WardrobeConflictResolver::ConstructActiveRulesList() {
  activeEnforcements_.Reset();
  // Removals and conflicts come before the additions, so the slots are free when the new wearables
  // arrive. Validation then repairs the combined outfit, and the deformation and blendshape rules
  // come last because they describe the garments that remain.
  activeRules_ = MakeRules<ProcessRemovedAdjustmentRule,                          //
                           ResolveAddConflictsReplacedSlotAdjustmentRule,         //
                           ResolveAddConflictsGeneralSlotSettingsAdjustmentRule,  //
                           ResolveAddConflictsTopsLayerConflictAdjustmentRule,    //
                           ProcessAddedAdjustmentRule,                            //
                           KivoWearingUnderwearValidationRule,                    //
                           DuplicateSlotsValidationRule,                          //
                           TopLayersValidationRule,                               //
                           HatHairReplacementRule,                                //
                           TopsDeformationRule,                                   //
                           PantsDeformationRule,                                  //
                           PantsOverShoesBlendshapeRule>(*this);
}

Task<Outfit> WardrobeConflictResolver::ResolveConflicts(Outfit currentOutfit, WardrobeAdjustment adjustment) {
  // Held until the coroutine ends. Without it, a second call could overwrite the shared members
  // while a rule of the first waits for a load.
  const auto turn = co_await resolutions_.Turn();
  activeEnforcements_.Reset();
  record_.clear();
  // Copied, not moved: the log still needs the starting outfit.
  resolvedOutfit_ = currentOutfit;
  for (const auto& rule : activeRules_) {
    // Nothing suspends between the answer and the start of `EnforceRule`, so what a rule stored in
    // its fields still matches the outfit.
    if (rule->ShouldRun(resolvedOutfit_, adjustment)) {
      co_await rule->EnforceRule(resolvedOutfit_, adjustment);
    }
  }
  if (source_->IsRecording()) {
    LogRuleEnforcementRecord(currentOutfit, adjustment);
  }
  co_return resolvedOutfit_;
}

void WardrobeConflictResolver::RemoveAsset(const Models::AssetContainerPtr& asset, const IRule& caller,
                                           const QString& reason) {
  // From the back: of a wearable that is listed twice, it is the repeat that goes.
  const auto found = std::find(resolvedOutfit_.rbegin(), resolvedOutfit_.rend(), asset);
  if (found != resolvedOutfit_.rend()) {
    // Recorded before the erase, since `asset` may refer to an element of this very vector.
    Record(caller, "Removed: " + asset->assetId, reason);
    // A reverse iterator's `base()` points one element further on, hence the step. For [A, B, A]
    // and A, `found` is at index 2 and `found.base()` is the end, while `std::next(found).base()`
    // is index 2 again.
    resolvedOutfit_.erase(std::next(found).base());
  }
}

void WardrobeConflictResolver::AddAsset(const Models::AssetContainerPtr& asset, const IRule& caller,
                                        const QString& reason) {
  if (asset && !Holds(resolvedOutfit_, asset)) {
    resolvedOutfit_.push_back(asset);
    Record(caller, "Added: " + asset->assetId, reason);
  }
}

void WardrobeConflictResolver::SetBlendshape(const Blendshape& shape, const IRule& caller, const QString& reason) {
  // Appended without a search, so a shape that is set twice has two entries, in call order.
  activeEnforcements_.ActiveBlendshapes.push_back(shape);
  Record(caller, "Set Blendshape: " + shape.ShapeName + ", " + QString::number(shape.ShapeValue), reason);
}

void WardrobeConflictResolver::AddSlotDeformOrder(const QString& deformedSlot, const QStringList& deformOrder,
                                                  const IRule& caller) {
  auto& orders = activeEnforcements_.ActiveDeformOrders;
  // An empty order claims its slot as well, so a later one for that slot is dropped and leaves no
  // trace in the record.
  if (std::ranges::find(orders, deformedSlot, &DeformOrder::DeformedSlot) != orders.end()) {
    return;
  }
  orders.push_back({deformedSlot, deformOrder});
  // The separator also follows the last name: a and b print as [a, b, ], and an empty order as [].
  const QString list = deformOrder.isEmpty() ? QString() : deformOrder.join(", ") + ", ";
  Record(caller, "Set Deform Order [" + deformedSlot + "] : [" + list + "]", {});
}

void WardrobeConflictResolver::Record(const IRule& caller, const QString& action, const QString& reason) {
  // With recording off, `record_` stays empty, while the changes themselves are made all the same.
  if (source_->IsRecording()) {
    record_.push_back({caller.Name(), action, reason});
  }
}

void WardrobeConflictResolver::LogRuleEnforcementRecord(const Outfit& startingOutfit,
                                                        const WardrobeAdjustment& adjustment) const {
  QString text = "~~ RULE ENFORCEMENT LOG ~~\nSTARTING OUTFIT: \n" + Lines(startingOutfit);
  text += "\n ADJUSTMENTS: \n" + Lines(adjustment.Added(), "(+) ");
  for (const auto& removed : adjustment.Removed()) {
    text += "\t (-) " + removed->assetId + " (Kivos.Models.AssetContainer) \n";
  }
  text += "\n RULE ENFORCEMENTS: \n";
  QString rule;
  for (const EnforcementLog& entry : record_) {
    // A heading is printed only when the name changes. Rules run in turn, so the entries of one
    // rule are adjacent: P, P, Q gives two headings.
    if (entry.Rule != rule) {
      rule = entry.Rule;
      text += "- " + rule + " \n";
    }
    text += entry.ToLog();
  }
  LogInfo(text + "\n RESOLVED OUTFIT: \n" + Lines(resolvedOutfit_));
}

}  // namespace Kivos::Avatars
