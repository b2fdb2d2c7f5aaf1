#pragma once

#include "avatar/wardrobe/rules/rule.h"

// The rules that carry out the user's request and clear what it displaces.

namespace Kivos::Avatars {

/// Takes off what the user asked to remove.
class ProcessRemovedAdjustmentRule final : public ImmediateRule {
 public:
  explicit ProcessRemovedAdjustmentRule(WardrobeConflictResolver& resolver)
      : ImmediateRule(resolver, "ProcessRemovedAdjustmentRule", RuleType::WardrobeAdjustment) {}
  bool ShouldRun(const Outfit& outfit, const WardrobeAdjustment& adjustment) override;

 private:
  void Enforce(const Outfit& outfit, const WardrobeAdjustment& adjustment) override;
};

/// Frees the slot of each added wearable.
class ResolveAddConflictsReplacedSlotAdjustmentRule final : public ImmediateRule {
 public:
  explicit ResolveAddConflictsReplacedSlotAdjustmentRule(WardrobeConflictResolver& resolver)
      : ImmediateRule(resolver, "ResolveAddConflictsReplacedSlotAdjustmentRule", RuleType::WardrobeAdjustment) {}
  bool ShouldRun(const Outfit& outfit, const WardrobeAdjustment& adjustment) override;

 private:
  void Enforce(const Outfit& outfit, const WardrobeAdjustment& adjustment) override;
};

/// Takes off what the slot settings say an added wearable unequips, as a dress does a shirt.
class ResolveAddConflictsGeneralSlotSettingsAdjustmentRule final : public ImmediateRule {
 public:
  explicit ResolveAddConflictsGeneralSlotSettingsAdjustmentRule(WardrobeConflictResolver& resolver)
      : ImmediateRule(resolver, "ResolveAddConflictsGeneralSlotSettingsAdjustmentRule", RuleType::WardrobeAdjustment) {}
  bool ShouldRun(const Outfit& outfit, const WardrobeAdjustment& adjustment) override;

 private:
  void Enforce(const Outfit& outfit, const WardrobeAdjustment& adjustment) override;
};

/// Lets the newest top win over worn tops that share its layer, would hide it, or would be hidden by it.
class ResolveAddConflictsTopsLayerConflictAdjustmentRule final : public ImmediateRule {
 public:
  explicit ResolveAddConflictsTopsLayerConflictAdjustmentRule(WardrobeConflictResolver& resolver)
      : ImmediateRule(resolver, "ResolveAddConflictsTopsLayerConflictAdjustmentRule", RuleType::WardrobeAdjustment) {}
  bool ShouldRun(const Outfit& outfit, const WardrobeAdjustment& adjustment) override;

 private:
  void Enforce(const Outfit& outfit, const WardrobeAdjustment& adjustment) override;
  void RemoveReplacedLayers();
  void PrioritizeAddingLayerOneTop();
  void RemoveHiddenLayers();

  Outfit currentlyWornTops_;
  Outfit addedTops_;
};

/// Puts on what the user asked to add.
class ProcessAddedAdjustmentRule final : public ImmediateRule {
 public:
  explicit ProcessAddedAdjustmentRule(WardrobeConflictResolver& resolver)
      : ImmediateRule(resolver, "ProcessAddedAdjustmentRule", RuleType::WardrobeAdjustment) {}
  bool ShouldRun(const Outfit& outfit, const WardrobeAdjustment& adjustment) override;

 private:
  void Enforce(const Outfit& outfit, const WardrobeAdjustment& adjustment) override;
};

}  // namespace Kivos::Avatars
