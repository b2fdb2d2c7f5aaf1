#include "pack/art/rig.h"

#include <numeric>

#include "pack/art/figure.h"
#include "pack/art/skeleton.h"

namespace Kivos::Pack {
namespace {

/// Weights that start wholly on the hips and are handed down the skeleton, so that they always sum to 1.
class Shares {
 public:
  explicit Shares(vec3 p) : right_(p.x < 0) { shares_[0] = 1; }
  explicit Shares(const BoneShares& shares) : right_(false), shares_(shares) {}

  const BoneShares& All() const { return shares_; }

  /// The weights of several points, each counting alike.
  static Shares Mean(const std::vector<Shares>& many) {
    Shares mean(vec3(0));
    mean.shares_[0] = 0;
    for (const Shares& one : many) {
      for (int bone = 0; bone < kBoneCount; ++bone)
        mean.shares_[bone] += one.shares_[bone] / static_cast<float>(many.size());
    }
    return mean;
  }

  /// Several bindings, each counting for its share.
  static Shares Mixed(std::span<const std::pair<Binding, float>> bindings) {
    Shares mixed(vec3(0));
    mixed.shares_[0] = 0;
    for (const auto& [binding, share] : bindings) {
      for (int i = 0; i < 4; ++i) mixed.shares_.at(binding.Joints[i]) += binding.Weights[i] * share;
    }
    return mixed;
  }

  /// These weights moved by `share` of the way toward `other`.
  Shares Toward(const Shares& other, float share) const {
    Shares mixed = *this;
    for (int bone = 0; bone < kBoneCount; ++bone) mixed.shares_[bone] = Mix(shares_[bone], other.shares_[bone], share);
    return mixed;
  }

  /// Bones are named for the left, and stand for those on the point's own side.
  void Pass(Bone from, Bone to, float share) { Move(Own(from), Own(to), share); }

  /// Hands a share of a left bone to its twin on the other side.
  void PassAcross(Bone bone, float share) { Move(Own(bone), right_ ? bone : RightOf(bone), share); }

  /// The four strongest bones. What the fifth holds is taken from each of them, so that a bone fades out before it is
  /// dropped, and weights never jump where two bones change places.
  Binding Strongest() const {
    std::array<std::uint8_t, kBoneCount> order{};
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, {}, [&](int bone) { return std::pair(-shares_[bone], bone); });
    const float dropped = shares_[order[4]];
    Binding binding;
    for (int i = 0; i < 4 && shares_[order[i]] - dropped > 0.002F; ++i) {
      binding.Joints[i] = order[i];
      binding.Weights[i] = shares_[order[i]] - dropped;
    }
    binding.Weights /= glm::dot(binding.Weights, glm::vec4(1));
    return binding;
  }

 private:
  Bone Own(Bone left) const { return right_ ? RightOf(left) : left; }

  void Move(Bone from, Bone to, float share) {
    const float moved = shares_[static_cast<int>(from)] * share;
    shares_[static_cast<int>(from)] -= moved;
    shares_[static_cast<int>(to)] += moved;
  }

  bool right_;
  BoneShares shares_{};
};

void BindSpine(Shares& shares, vec3 p) {
  shares.Pass(Bone::Hips, Bone::Spine, Ramp(0.83F, 0.97F, p.y));
  shares.Pass(Bone::Spine, Bone::Chest, Ramp(0.95F, 1.09F, p.y));
}

void BindArm(Shares& shares, vec3 p) {
  const vec3 arm = ToArm(p);
  // Round the shoulder the arm fades into the chest; below the armpit the two must part cleanly.
  const float fade = Mix(0.055F, 0.015F, Ramp(0, 0.14F, arm.x));
  shares.Pass(Bone::Hips, Bone::LeftUpperArm, Ramp(-0.07F, 0.05F, arm.x) * Ramp(-fade, fade, PastArmpit(p) - 0.005F));
  shares.Pass(Bone::LeftUpperArm, Bone::LeftLowerArm, Ramp(0.175F, 0.265F, arm.x));
  shares.Pass(Bone::LeftLowerArm, Bone::LeftHand, Ramp(0.395F, 0.445F, arm.x));
  const float pastWrist = arm.x - kArmLength;
  shares.Pass(Bone::LeftHand, Bone::LeftThumb, Ramp(0.028F, 0.044F, arm.z - 0.5F * std::max(pastWrist - 0.05F, 0.0F)));
  shares.Pass(Bone::LeftHand, Bone::LeftFingers, Ramp(0.062F, 0.092F, pastWrist));
  shares.Pass(Bone::LeftFingers, Bone::LeftFingerTips, Ramp(0.096F, 0.12F, pastWrist));
}

void BindLeg(Shares& shares, vec3 p, bool skirt) {
  const float x = std::abs(p.x);
  // Where a skirt has room to spare it lags, or it would ride up with the thighs.
  const float carried = skirt ? Mix(1, 0.85F, Ramp(0.62F, 0.48F, p.y)) : 1;
  shares.Pass(Bone::Hips, Bone::LeftUpperLeg, carried * Ramp(0.79F, 0.64F, p.y - 0.3F * std::min(x, 0.14F)));
  const float shared = skirt ? Mix(0.05F, 0.11F, Ramp(0.7F, 0.5F, p.y)) : Mix(0.002F, 0.05F, Ramp(0.52F, 0.72F, p.y));
  shares.PassAcross(Bone::LeftUpperLeg, Ramp(shared, -shared, x));
  if (skirt) return;
  shares.Pass(Bone::LeftUpperLeg, Bone::LeftLowerLeg, Ramp(0.49F, 0.37F, p.y));
  shares.Pass(Bone::LeftLowerLeg, Bone::LeftFoot, Ramp(0.135F, 0.07F, p.y - 0.4F * std::max(p.z - 0.04F, 0.0F)));
  shares.Pass(Bone::LeftFoot, Bone::LeftToes, Ramp(0.06F, 0.12F, p.z));
}

void BindBody(Shares& shares, vec3 p, Rig rig) {
  if (rig == Rig::Skin) {
    shares.Pass(Bone::Hips, Bone::Head, Ramp(0.035F, 0.004F, Figure::Of(BodyType::Male).Head(p)));
  }
  if (rig != Rig::Skirt) BindArm(shares, p);
  BindLeg(shares, p, rig == Rig::Skirt);
  BindSpine(shares, p);
  shares.Pass(Bone::Chest, Bone::LeftShoulder, Ramp(0.04F, 0.15F, std::abs(p.x)) * Ramp(1.04F, 1.15F, p.y));
  shares.Pass(Bone::Chest, Bone::Neck, Ramp(1.2F, 1.26F, p.y));
}

Shares BindAt(vec3 p, Rig rig, const Vertex& vertex) {
  Shares shares(p);
  switch (rig) {
    case Rig::Skin:
    case Rig::Cloth:
    case Rig::Skirt:
      BindBody(shares, p, rig);
      break;
    case Rig::Snug:
    case Rig::Strap:
    case Rig::Dress:
      BindBody(shares, p, Rig::Cloth);
      break;
    case Rig::Trunk:
      BindSpine(shares, p);
      break;
    case Rig::Head:
      shares.Pass(Bone::Hips, Bone::Head, 1);
      break;
    case Rig::Hair:
      shares.Pass(Bone::Hips, Bone::Head, Ramp(1.08F, 1.32F, p.y));
      shares.Pass(Bone::Hips, Bone::Chest, 1);
      break;
    case Rig::Eyeball:
    case Rig::Eyelid:
      shares.Pass(Bone::Hips, Bone::Head, 1);
      shares.Pass(Bone::Head, Bone::LeftEye, rig == Rig::Eyeball ? 1 : 0.93F - 0.07F * vertex.Normal.y);
      break;
  }
  return shares;
}

/// How far round the point of skin under a piece of cloth its weights are gathered from. Across a crease such as the
/// armpit, the point of skin nearest to a jacket jumps from the flank to the arm, several centimetres away, and a
/// jacket that took the weights of that point alone tore there into fins as the arms went up.
constexpr float kGathered = 0.075F;

/// The centre, the six points of a cube's faces and its eight corners, `kGathered` from the centre.
const std::array<vec3, 15>& Gathering() {
  static const std::array<vec3, 15> kAround = [] {
    std::array<vec3, 15> around{};
    for (int axis = 0; axis < 3; ++axis) {
      around.at(1 + 2 * axis)[axis] = kGathered;
      around.at(2 + 2 * axis)[axis] = -kGathered;
    }
    for (int corner = 0; corner < 8; ++corner) {
      around.at(7 + corner) = vec3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1) * kGathered /
                              std::numbers::sqrt3_v<float>;
    }
    return around;
  }();
  return kAround;
}

/// How far off the skin cloth stops following the skin right under it, where it does.
constexpr float kLying = 0.03F;
/// How close to the skin cloth follows it everywhere, and the flanks too: wholly within a third of this.
constexpr float kClose = 0.012F;
/// How far off the skin a dress gathers the skin's weights from all of `kGathered`, and from less the closer it lies.
constexpr float kDressGathers = 0.03F;
/// Below this the legs part.
constexpr float kCrotch = 0.7F;

/// Where cloth that lies on the skin follows the skin right under it, from 0 to 1: above the armpit, on the arm beside
/// it and from the elbow down, and below the waist. Lower on the flanks the arms, coming down from where they were
/// modelled, would carry the arm's share of the mean of a jacket into the shirt under it, were the shirt weighed apart;
/// but the forearm, which hangs as low as the flanks, is sleeve alone, and a sleeve that kept the mean of the upper arm
/// and the forearm opened at a bent elbow.
float FollowsSkin(vec3 under) {
  const float onTheArm = std::max(Ramp(1.02F, 1.08F, under.y), Ramp(0.16F, 0.22F, ToArm(under).x));
  return std::max(
      {Ramp(1.10F, 1.16F, under.y), Ramp(0.015F, 0.035F, PastArmpit(under)) * onTheArm, Ramp(0.95F, 0.88F, under.y)});
}

/// Where cloth by the armpit moves as the skin right under it, from 0 to 1: under the arm and behind it, up to half-way
/// round to its front. A shirt's sleeve that took the mean of the skin round it there lagged the arm as it went up, and
/// opened onto what it hides. It goes by where the cloth lies, not by the point of skin under it, which jumps across
/// the crease for a jacket that bridges it; and at the front of the armpit, where a jacket's sleeve meets its body
/// across the hollow, a jacket that followed the arm tore.
float UnderTheArm(vec3 at) {
  return Ramp(0.01F, 0.04F, PastArmpit(at)) * Ramp(0.95F, 1.04F, at.y) * Ramp(0.04F, 0.01F, at.z);
}

/// Where cloth on the upper arm, under and behind it from 6 cm out of the armpit, moves wholly as the skin right under
/// it, from 0 to 1, for cloth within 2 to 3 cm of the skin. A short sleeve that took the mean of the skin round it
/// there rode up the arm as the arm went up and opened onto the skin that it hides, and the arm, hanging, pressed
/// through it. Cloth that stands further off bridges the armpit, where the point of skin under it jumps from the flank
/// to the arm: following that point, a jacket tore. At the front of the armpit, where a jacket's sleeve meets its body
/// across the hollow, a jacket that followed the arm tore too.
float BehindTheArm(vec3 under, vec3 at, float height) {
  return Ramp(0.015F, 0.035F, PastArmpit(under)) * Ramp(0.105F, 0.14F, ToArm(under).x) * Ramp(0.04F, 0.01F, at.z) *
         Ramp(0.03F, 0.02F, height);
}

/// How far cloth under the arm moves as the skin right under it, every layer alike. Any further, and a shirt's sleeve
/// would move apart from a jacket's over it as the arms come down.
constexpr float kUnderTheArm = 0.8F;

}  // namespace

Binding Mixed(std::span<const std::pair<Binding, float>> bindings) {
  return Shares::Mixed(bindings).Strongest();
}

Binding Strongest(const BoneShares& shares) {
  return Shares(shares).Strongest();
}

BoneShares SharesOf(const Binding& binding) {
  const std::array whole = {std::pair{binding, 1.0F}};
  return Shares::Mixed(whole).All();
}

Binding Bind(const Vertex& vertex, Rig rig, const Figure* body) {
  return Strongest(Weigh(vertex, rig, body));
}

BoneShares Weigh(const Vertex& vertex, Rig rig, const Figure* body) {
  if (rig == Rig::Strap && body) {
    return BindAt(Project([body](vec3 p) { return body->Torso(p); }, vertex.Position), rig, vertex).All();
  }
  if (rig == Rig::Snug && body) return BindAt(Project(body->SkinField(), vertex.Position), rig, vertex).All();
  if ((rig != Rig::Cloth && rig != Rig::Dress) || !body) return BindAt(vertex.Position, rig, vertex).All();
  // Cloth takes the weights of the skin under it. Weighed where it lies, a layer further out would have more of the arm
  // at the armpit than the one under it, and cut into it as the arm comes down. What it gathers round that point of
  // skin depends on nothing else, so the layers over one spot move alike but where they lie on the skin.
  const Field skin = body->SkinField();
  const vec3 under = Project(skin, vertex.Position);
  const float height = glm::distance(vertex.Position, under);
  // A dress, which need not keep to the mean of the layers that others wear, follows the skin more closely, but what
  // stands off at a crease still gathers from both sides of it.
  const float reach = rig == Rig::Dress ? std::clamp(height / kDressGathers, 0.1F, 1.0F) : 1.0F;
  std::vector<Shares> around;
  for (const vec3 offset : Gathering()) {
    const vec3 at = Project(skin, under + reach * offset);
    // Between the legs the skin nearest to a point may be on the other leg, which cloth on this one never follows.
    if (at.x * under.x < 0 && std::min(at.y, under.y) < kCrotch) continue;
    around.push_back(BindAt(at, rig, vertex));
  }
  // Cloth that lies on the skin of the shoulders, the arms and the legs moves as the skin right under it, the more the
  // closer, and so does cloth anywhere within a few millimetres of it; a shirt that took the mean there lagged the
  // shoulders as the arms went up, and opened onto what it hides.
  const float lying = std::max({FollowsSkin(under) * (1 - std::min(height / kLying, 1.0F)),
                                BehindTheArm(under, vertex.Position, height),
                                kUnderTheArm * UnderTheArm(vertex.Position), Ramp(kClose, kClose / 3, height)});
  return Shares::Mean(around).Toward(BindAt(under, rig, vertex), lying).All();
}

}  // namespace Kivos::Pack
