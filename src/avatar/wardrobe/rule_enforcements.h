#pragma once

#include <QStringList>
#include <vector>

namespace Kivos::Avatars {

/// A weight, from 0 to 100, for every blend shape of the avatar whose name matches the pattern `ShapeName`.
struct Blendshape {
  QString ShapeName;
  float ShapeValue = 0;

  bool operator==(const Blendshape&) const = default;
};

/// The garment in `DeformedSlot` is to be tucked under the garments in the slots `Order`.
struct DeformOrder {
  QString DeformedSlot;
  QStringList Order;

  bool operator==(const DeformOrder&) const = default;
};

/// What the rules ask of the next build, beside the outfit. Both lists are in the order in which the rules acted.
struct RuleEnforcements {
  std::vector<DeformOrder> ActiveDeformOrders;  ///< One for a slot at most.
  std::vector<Blendshape> ActiveBlendshapes;

  void Reset() { *this = {}; }
};

/// One thing that a rule did, and why.
struct EnforcementLog {
  QString Rule;
  QString Action;
  QString Reason;

  QString ToLog() const { return "\t -> " + Action + " \n \t (" + Reason + ") \n \n"; }
};

}  // namespace Kivos::Avatars
