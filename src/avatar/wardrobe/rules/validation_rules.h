#pragma once

#include <optional>

#include "avatar/wardrobe/rules/rule.h"

// The rules that repair the outfit, whatever the request was.

namespace Kivos::Avatars {

/// Keeps the body type's own underwear on, and the female top on exactly when it would show.
class KivoWearingUnderwearValidationRule final : public IRule {
 public:
  static constexpr char kMaleUnderwearBottomId[] = "underwearBottom-0001-boxers_skin0000";
  static constexpr char kFemaleUnderwearBottomId[] = "underwearBottom-0002-panties_skin0000";
  static constexpr char kFemaleUnderwearTopId[] = "underwearTop-0003-bra_skin0000";

  explicit KivoWearingUnderwearValidationRule(WardrobeConflictResolver& resolver)
      : IRule(resolver, "KivoWearingUnderwearValidationRule", RuleType::Deformation) {}
  bool ShouldRun(const Outfit& outfit, const WardrobeAdjustment& adjustment) override;
  Task<> EnforceRule(const Outfit& outfit, const WardrobeAdjustment& adjustment) override;

 private:
  Task<> EnforceFemaleUnderwear();
  Task<> EnforceFemaleUnderwearTop();
  /// Makes `requiredId` the wearable in `slot`.
  Task<> Ensure(QString slot, QString requiredId);

  QString bodyTypeLabel_;
};

/// Keeps the first wearable of each slot.
class DuplicateSlotsValidationRule final : public ImmediateRule {
 public:
  explicit DuplicateSlotsValidationRule(WardrobeConflictResolver& resolver)
      : ImmediateRule(resolver, "DuplicateSlotsValidationRule", RuleType::Validation) {}
  bool ShouldRun(const Outfit& outfit, const WardrobeAdjustment& adjustment) override;

 private:
  void Enforce(const Outfit& outfit, const WardrobeAdjustment& adjustment) override;
};

/// Keeps the first top of each layer, and no layer-1 top under a closed layer-2 one.
class TopLayersValidationRule final : public ImmediateRule {
 public:
  explicit TopLayersValidationRule(WardrobeConflictResolver& resolver)
      : ImmediateRule(resolver, "TopLayersValidationRule", RuleType::Validation) {}
  bool ShouldRun(const Outfit& outfit, const WardrobeAdjustment& adjustment) override;

 private:
  void Enforce(const Outfit& outfit, const WardrobeAdjustment& adjustment) override;
  void RemoveDuplicateLayers(const Outfit& outfit);
  void UnequipHiddenLayers(const Outfit& outfit);
};

/// Swaps the hairstyle for one that fits under a hat, and back when the user takes the hat off.
class HatHairReplacementRule final : public IRule {
 public:
  static constexpr char kHatHairStyleId[] = "hair-0026-buzz_skin0000";

  explicit HatHairReplacementRule(WardrobeConflictResolver& resolver)
      : IRule(resolver, "HatHairReplacementRule", RuleType::Validation) {}
  bool ShouldRun(const Outfit& outfit, const WardrobeAdjustment& adjustment) override;
  Task<> EnforceRule(const Outfit& outfit, const WardrobeAdjustment& adjustment) override;

 private:
  /// Takes `worn` off, if there is one, and puts `hairId` on, if it loads.
  Task<> SwapHair(Models::AssetContainerPtr worn, QString hairId, QString reason);

  std::optional<QString> replacedHairStyleId_;  ///< Kept from one resolution to the next.
  bool replaceWithHatHair_ = false;
};

}  // namespace Kivos::Avatars
