#pragma once

#include <span>

#include "pack/art/kit/mesh.h"
#include "pack/art/model.h"
#include "pack/art/skeleton.h"

namespace Kivos::Pack {

struct Figure;

/// How a piece follows the skeleton. Weights are a smooth function of place, and cloth takes those of the skin under
/// it, so that skin and every layer of cloth over it move alike.
enum class Rig {
  Skin,
  Cloth,  ///< As the skin under it moves, but a collar does not turn with the head.
  Snug,   ///< As the skin right under it, for what lies on the skin everywhere: underwear, leggings, socks.
  Strap,  ///< As cloth laid on the trunk: the torso under it, never an arm that it passes close to.
  /// As cloth that nothing but underwear is worn under and nothing but a bag over: keeping no room for other layers, it
  /// gathers the skin's weights only as far round as it stands off.
  Dress,
  Skirt,  ///< Hangs from the hips and is carried by both thighs.
  Trunk,  ///< Bends with the spine alone: bags and hoods.
  Head,
  Hair,  ///< With the head, but what falls on the shoulders stays there.
  Eyeball,
  Eyelid,  ///< Closes with the eye, yet keeps its thickness.
};

/// Whether it is cloth that takes the weights of the skin that it was fitted to.
inline bool FollowsTheSkin(Rig rig) {
  return rig == Rig::Cloth || rig == Rig::Snug || rig == Rig::Dress;
}

/// The four bones, at most, that move a vertex.
struct Binding {
  glm::u8vec4 Joints{0};
  glm::vec4 Weights{0};
};

/// Every bone's share in moving a vertex, summing to 1, before the four strongest are kept.
using BoneShares = std::array<float, kBoneCount>;

/// Several bindings, each counting for its share; the shares sum to 1.
Binding Mixed(std::span<const std::pair<Binding, float>> bindings);

/// The four strongest bones of the shares, as `Bind` keeps them.
Binding Strongest(const BoneShares& shares);

/// The shares of a binding's bones.
BoneShares SharesOf(const Binding& binding);

/// `body` is the one that cloth was fitted to, if any.
Binding Bind(const Vertex& vertex, Rig rig, const Figure* body = nullptr);

/// What `Bind` keeps four of: every bone's share.
BoneShares Weigh(const Vertex& vertex, Rig rig, const Figure* body = nullptr);

}  // namespace Kivos::Pack
