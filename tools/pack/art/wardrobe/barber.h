#pragma once

#include "pack/art/figure.h"
#include "pack/art/kit/forms.h"

// Places on the head are angles in degrees: `around` from the nose (0) past the left ear (90), and `up` from the
// level of the brows (0) to the crown (90).

namespace Kivos::Pack {

/// The point `lift` off the scalp.
vec3 Scalp(float around, float up, float lift);

/// The same, in the direction of a point.
vec3 ScalpTowards(vec3 point, float lift);

/// Like Scalp(), but below the widest part of the skull it falls straight down, as hair does: -60 is the chin.
vec3 Falling(float around, float up, float lift);

/// Where close-cropped hair ends in front of the ears.
enum class Sideburns {
  Down,  ///< To below the top of the ear.
  None,  ///< Level with the top of the ear, under hair that is tucked behind it and ends there.
};

/// Close-cropped hair over the whole scalp: a buzz cut, and the dark ground of every other style.
Mesh Cap(float thickness, float tint, Sideburns sideburns = Sideburns::Down);

/// Negative on the scalp that the cap hides.
float UnderCap(vec3 p);

/// The girth of a lock from root to tip, as a share of its width.
enum class Taper {
  Pointed,
  Blunt,
  Gathered,  ///< Widest near the root and drawn into a tie.
};

/// One bold lock through `points`, lying flat against the head.
Mesh Lock(const Path& points, float width, Taper taper = Taper::Pointed, float flatness = 0.45F);

/// One sheet of hair combed into `locks` side by side. `at` gives its point by the place across it, the place along it
/// (both 0 to 1, as for a Sheet) and the swell of the lock there: 0 in a groove, 1 on a ridge.
Mesh Fluted(int locks, int rows, const std::function<vec3(float across, float along, float swell)>& at);

/// The way over the scalp between two places, each (around, up). `lift` is its height along the way, and `sway` the
/// degrees by which its middle bows to its left.
Path Combed(vec2 from, vec2 to, const Curve& lift, float sway = 0);

/// A repeatable irregularity between -1 and 1.
float Jitter(int index);

}  // namespace Kivos::Pack
