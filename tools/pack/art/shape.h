#pragma once

#include <deque>
#include <string>

#include "pack/art/kit/mesh.h"
#include "pack/art/model.h"
#include "pack/art/pattern.h"
#include "pack/art/rig.h"

namespace Kivos::Pack {

/// Which colour of the colourway a piece takes. Only `Main` carries the pattern.
enum class Paint {
  Main,
  Trim,
  Accent,
  Own,  ///< None: the mesh's tint is its colour.
};

/// Some triangles of one paint and one material.
struct Piece {
  Mesh Geometry;
  Paint Color = Paint::Own;
  Surface Material = Surface::Fabric;
  Rig Follows = Rig::Cloth;
  /// The same triangles in other positions, by the name of the blend shape.
  std::map<std::string, Mesh> Variants;
  /// Its print was laid on it as it was made, and is kept.
  bool Laid = false;
  /// Where set, how far the plain gusset under each arm of a printed top reaches from the armpit's hollow (`Unwrap`).
  float Gusset = 0;
  /// Cut from the same cloth as the first piece of its shape, and added right after it: the two are weighed as one
  /// sheet, smoothed across the seam where they meet, and what follows lies on both.
  bool Joined = false;
  /// Where set, the line that it runs along on the cloth under it, as piping does a seam: each vertex takes the weights
  /// of the cloth on the line beside it, so that the piping moves as one across its width.
  Field Along = nullptr;
};

/// A modelled thing, before it is given its colours.
struct Shape {
  Rig Follows = Rig::Cloth;  ///< For the pieces added from now on.
  std::deque<Piece> Pieces;
  /// Negative on the skin that cannot be seen under it. Keep a finger's width clear of its openings.
  Field Covers = nullptr;
  /// The body that it was fitted to, whose skin weights its cloth takes.
  const Figure* Body = nullptr;
  /// Padding, worn over everything, which bridges the armpit from lower down than other cloth: its weights are smoothed
  /// there more times over.
  bool Padded = false;
  /// Where set, the edge of its cloth's triangles round the armpits, which are cut finer there than elsewhere
  /// (`TopCut::Armpit`): its weights are smoothed more times over at the front of the armpit, and its slivers move as
  /// one.
  float Armpit = 0;
  /// Of such cloth, from how far behind the side to how far in front of it those rounds come into full effect (see
  /// `InFront`).
  float ArmpitBehind = 0.008F;
  float ArmpitFront = 0.012F;
  /// Of such cloth, the share of that edge within which its vertices move as one. The cuts of its seams leave slivers
  /// there, whose corners, a fraction of a millimetre apart, took weights as far apart as 0.49 and 0.60 of the arm,
  /// which the arm's turn as it went up set 22 cm apart: the cloth folded into a sawtooth along the seam. Welded
  /// further, the seams folded no less.
  float ArmpitWelded = 1.0F / 3;
  /// Where set, how far behind the side those rounds still reach close to the seam that its piping lies along
  /// (`Piece::Along`), where the seam runs out under the arm; and at each round the points of that seam take a share of
  /// their neighbours' on it too, so that the seam moves as one line (see `SmoothedAtTheArmpit`).
  float ArmpitSeamBehind = 0;
  /// Where set, how far either side of that seam the cloth, once smoothed, takes a share of the weights of the nearest
  /// point on it, from all at the seam to none this far off, so that it moves with the seam (see `HeldToTheSeam`).
  float ArmpitSeamHeld = 0;

  Piece& Add(Mesh mesh, Paint paint = Paint::Main, Surface material = Surface::Fabric);
  /// A piece of one sRGB colour in every colourway.
  Piece& Add(Mesh mesh, std::uint32_t color, Surface material = Surface::Fabric);

  /// Gives every piece so far a blend shape that moves it by `warp`.
  void AddMorph(const std::string& name, const Warp& warp);
};

/// One choice of colours for a shape, each as 0xRRGGBB in sRGB.
struct Colourway {
  std::string Title;
  std::uint32_t Main = 0xFFFFFF;
  std::uint32_t Trim = 0xFFFFFF;
  std::uint32_t Accent = 0xFFFFFF;
  Pattern Print = Pattern::None;  ///< Drawn in the trim and accent colours on the main one.
};

/// Paints and skins the pieces, and joins those of one material into a part.
std::vector<Part> Finish(const Shape& shape, const Colourway& colours);

}  // namespace Kivos::Pack
