#pragma once

#include "avatar/wardrobe/rules/rule.h"

// The rules that leave the outfit as it is and say how its garments are to be fitted to each other.

namespace Kivos::Avatars {

/// Tucks each top under the tops of higher layers.
class TopsDeformationRule final : public ImmediateRule {
 public:
  explicit TopsDeformationRule(WardrobeConflictResolver& resolver)
      : ImmediateRule(resolver, "TopsDeformationRule", RuleType::Deformation) {}
  bool ShouldRun(const Outfit& outfit, const WardrobeAdjustment& adjustment) override;

 private:
  void Enforce(const Outfit& outfit, const WardrobeAdjustment& adjustment) override;
};

/// Tucks pants under a layer-1 top, and `simulated` ones into shoes.
class PantsDeformationRule final : public ImmediateRule {
 public:
  explicit PantsDeformationRule(WardrobeConflictResolver& resolver)
      : ImmediateRule(resolver, "PantsDeformationRule", RuleType::Deformation) {}
  bool ShouldRun(const Outfit& outfit, const WardrobeAdjustment& adjustment) override;

 private:
  void Enforce(const Outfit& outfit, const WardrobeAdjustment& adjustment) override;

  Models::AssetContainerPtr pants_;
  Models::AssetContainerPtr layerOneTop_;
  bool hasShoes_ = false;
};

/// Widens the hems of `blend` pants while shoes are worn.
class PantsOverShoesBlendshapeRule final : public ImmediateRule {
 public:
  explicit PantsOverShoesBlendshapeRule(WardrobeConflictResolver& resolver)
      : ImmediateRule(resolver, "PantsOverShoesBlendshapeRule", RuleType::Blendshape) {}
  bool ShouldRun(const Outfit& outfit, const WardrobeAdjustment& adjustment) override;

 private:
  void Enforce(const Outfit& outfit, const WardrobeAdjustment& adjustment) override;
};

/// Tucks hair under a hat. It is not among the active rules: `HatHairReplacementRule` swaps the hair instead.
class HairHatDeformationRule final : public ImmediateRule {
 public:
  explicit HairHatDeformationRule(WardrobeConflictResolver& resolver)
      : ImmediateRule(resolver, "HairHatDeformationRule", RuleType::Deformation) {}
  bool ShouldRun(const Outfit& outfit, const WardrobeAdjustment& adjustment) override;

 private:
  void Enforce(const Outfit& outfit, const WardrobeAdjustment& adjustment) override;
};

}  // namespace Kivos::Avatars
