#pragma once

#include "pack/art/wardrobe/cloth.h"

// The two blocks that most garments start from. Each layer stands about a centimetre off the one under it, which is
// the room that garment deformation keeps between them.

namespace Kivos::Pack {

/// The measurements of a top. Heights are above the floor.
struct TopCut {
  int Layer = 1;
  float Sleeve = 0.13F;  ///< From the shoulder; 0.395 reaches the wrist, 0 leaves an armhole.
  float Hem = 0.8F;
  float Neck = 1.185F;  ///< The lowest point of the neckline.
  float Collar = 0;     ///< How much higher than usual the neckline rises at the sides and back.
  bool Vee = false;
  float Gap = 0;          ///< Half the width of an open front.
  bool Gathered = false;  ///< Drawn in at the cuffs and the hem.
  bool Fitted = false;    ///< Follows the waist instead of hanging from the chest.
  float Puff = 0;         ///< How far the sleeves swell at the shoulder, over the arm but not under it, into a band.
  float Underarm = 0;     ///< Further room at the flanks under the arms, where the hanging arms draw a top in.
  float Armhole = 0;      ///< How much closer to the arm than usual a sleeveless armhole is cut.
  float Quilting = 0;     ///< How far the padding swells between its seams.
  float Armpit = 0;       ///< Where set, the edge of the cloth's triangles round the armpits.
};

/// A top cut out and ready for its finishes.
struct Top {
  Top(const Figure& figure, const TopCut& cut);

  /// The skin that the top hides. A sleeve that ends above the elbow rides up the arm as the arm rises, so under it the
  /// skin is hidden only from further up the sleeve than elsewhere.
  Field Covers() const;

  /// The finish of the cuffs, or the armholes. The band of a puffed sleeve fits the arm, and where its inside shows as
  /// the arm moves, it is the band's own cloth in the shade, not the dark gap into a loose sleeve.
  Mesh CuffEdge(Hem hem) const;

  Field Neckline;
  Field Cuffs;  ///< Or the armholes.
  Field Bottom;
  Field Opening;
  Cloth Body;

 private:
  float sleeve_;
  bool puffed_;
};

/// Negative on the sleeves, from the shoulder seam outwards.
float OnSleeve(vec3 p);

/// The measurements of trousers or shorts.
struct LegCut {
  float Hem = 0.092F;
  float Waist = 0.875F;
  float Ease = 0.008F;  ///< Round the hips. A shirt needs it to be no more.
  Curve Slack = 0.0F;   ///< Further room round the leg, by height.
};

/// Trousers or shorts cut out and ready for their finishes.
struct Legs {
  Legs(const Figure& figure, const LegCut& cut);

  Field Waist;
  Field Cuffs;
  Cloth Body;
};

/// Zero down the sides of the legs, negative in front.
float BehindLeg(vec3 p);

/// Negative on the outer half of each leg.
float InsideLeg(vec3 p);

}  // namespace Kivos::Pack
