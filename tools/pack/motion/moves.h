#pragma once

#include <span>

#include "pack/art/model.h"
#include "pack/motion/stance.h"

namespace Kivos::Pack {

/// What a move is for.
enum class MoveKind {
  Idle,           ///< Loops.
  IdleVariation,  ///< Begins and ends at ease, and keeps a foot on the floor.
  Capture,        ///< For the render server. Its last frame leads back into its first, since hosts play it round.
};

/// A clip or, with no length, a pose, as a function of time.
struct Move {
  const char* Name;
  MoveKind Kind;
  float Length;  ///< Seconds.
  Stance (*At)(BodyType body, float time);
};

/// The idle comes first.
std::span<const Move> Moves();

}  // namespace Kivos::Pack
