#pragma once

#include <QObject>
#include <memory>
#include <vector>

#include "avatar/wardrobe/rule_enforcements.h"
#include "avatar/wardrobe/rules/rule.h"
#include "avatar/wardrobe/wardrobe_source.h"
#include "platform/task_queue.h"

namespace Kivos::Avatars {

/// Decides what the avatar wears after a change, by running its rules in order over a working copy of the outfit.
/// Where rules disagree, the later one has the last word.
class WardrobeConflictResolver : public QObject {
 public:
  /// A resolver that draws on the app context's asset manager and active definition.
  WardrobeConflictResolver();
  explicit WardrobeConflictResolver(std::unique_ptr<IWardrobeSource> source);

  /// The outfit that results from the adjustment. A resolution that is asked for during another waits for it.
  Task<Outfit> ResolveConflicts(Outfit currentOutfit, WardrobeAdjustment adjustment = {});

  /// Resets the enforcements and makes the twelve standard rules the active ones.
  void ConstructActiveRulesList();
  std::vector<std::unique_ptr<IRule>>& ActiveRules() { return activeRules_; }
  /// What the latest resolution asks of the build. It stands until the next resolution begins.
  RuleEnforcements& ActiveEnforcements() { return activeEnforcements_; }
  /// What the rules did in the latest resolution; empty outside development.
  const std::vector<EnforcementLog>& RuleEnforcementRecord() const { return record_; }

  // What follows is for the rules.

  IWardrobeSource& Source() const { return *source_; }
  const Outfit& ResolvedOutfit() const { return resolvedOutfit_; }
  /// Does nothing for null, or for an asset that is not worn.
  void RemoveAsset(const Models::AssetContainerPtr& asset, const IRule& caller, const QString& reason);
  /// Appends the asset. Does nothing for null, or for an asset that is worn.
  void AddAsset(const Models::AssetContainerPtr& asset, const IRule& caller, const QString& reason);
  void SetBlendshape(const Blendshape& shape, const IRule& caller, const QString& reason);
  /// The first order for a slot wins.
  void AddSlotDeformOrder(const QString& deformedSlot, const QStringList& deformOrder, const IRule& caller);

 private:
  void Record(const IRule& caller, const QString& action, const QString& reason);
  void LogRuleEnforcementRecord(const Outfit& startingOutfit, const WardrobeAdjustment& adjustment) const;

  std::unique_ptr<IWardrobeSource> source_;
  std::vector<std::unique_ptr<IRule>> activeRules_;
  RuleEnforcements activeEnforcements_;
  Outfit resolvedOutfit_;
  std::vector<EnforcementLog> record_;
  TaskQueue resolutions_;
};

}  // namespace Kivos::Avatars
