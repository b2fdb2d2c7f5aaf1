#pragma once

#include <QImage>

#include "pack/art/kit/mesh.h"
#include "pack/art/rig.h"

namespace Kivos::Pack {

enum class Pattern { None, Stripes, Dots, Plaid, Gingham, Floral, Stars, Denim, Camouflage, Zigzag };

/// A square of cloth, 0.9 m wide, with the pattern in `first` and `second` on `ground` (each 0xRRGGBB). Its corner
/// at (1, 0) is left plain, for what is cut from the ground alone.
QImage Draw(Pattern pattern, std::uint32_t ground, std::uint32_t first, std::uint32_t second);

/// Lays a cone turned about the y axis on that square, as a sector of a disc round its `tip`, which is how a cone
/// lies flat. A piece laid so keeps its print as it is bent or moved.
Mesh LaidAsCone(const Mesh& mesh, vec3 tip);

/// Cuts a garment along its seams, as a tailor would, and lays each panel on that square. A top with sleeves may be
/// given a `gusset` under each arm, a panel of the plain ground that reaches that far from the armpit's hollow.
Mesh Unwrap(const Mesh& mesh, Rig rig, float gusset = 0);

}  // namespace Kivos::Pack
