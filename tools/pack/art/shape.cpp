#include "pack/art/shape.h"

#include <functional>
#include <numeric>
#include <optional>

#include "pack/art/figure.h"
#include "pack/art/skeleton.h"

namespace Kivos::Pack {
namespace {

constexpr std::array kPartNames = {"skin", "eye", "hair", "eyebrow", "facialHair", "fabric", "glossy", "metal"};

void AppendMorphs(Model& model, const Piece& piece, const Mesh& rest) {
  const std::size_t start = model.Positions.size();
  for (const auto& [name, variant] : piece.Variants) {
    auto morph = std::ranges::find(model.Morphs, name, &Morph::Name);
    if (morph == model.Morphs.end()) morph = model.Morphs.insert(morph, {name, {}, {}});
    morph->Positions.resize(start, vec3(0));
    morph->Normals.resize(start, vec3(0));
    for (std::size_t i = 0; i < rest.Vertices.size(); ++i) {
      morph->Positions.push_back(variant.Vertices.at(i).Position - rest.Vertices[i].Position);
      morph->Normals.push_back(variant.Vertices.at(i).Normal - rest.Vertices[i].Normal);
    }
  }
}

/// The cloth that the rest of a shape lies on, with its weights: seams, stripes, hems and prints take those of the
/// point of cloth under them, so that they move with it exactly and never part from it.
class Underlay {
 public:
  Underlay(Mesh cloth, std::vector<Binding> bindings) : cloth_(std::move(cloth)), bindings_(std::move(bindings)) {
    for (std::uint32_t t = 0; t < cloth_.Triangles.size(); ++t) {
      const Triangle& corners = cloth_.Triangles[t];
      vec3 low(INFINITY);
      vec3 high(-INFINITY);
      for (const std::uint32_t corner : corners) {
        low = glm::min(low, cloth_.Vertices[corner].Position);
        high = glm::max(high, cloth_.Vertices[corner].Position);
      }
      const glm::ivec3 from = CellOf(low - kReach);
      const glm::ivec3 to = CellOf(high + kReach);
      for (int x = from.x; x <= to.x; ++x) {
        for (int y = from.y; y <= to.y; ++y) {
          for (int z = from.z; z <= to.z; ++z) cells_[{x, y, z}].push_back(t);
        }
      }
    }
  }

  /// Its `own` where the point stands clear of the cloth, that of the cloth under it where it lies on it, and between.
  /// With `line`, that of the cloth on the line beside the point instead.
  Binding Under(vec3 p, const std::function<Binding()>& own, const Field& line = nullptr) const {
    const std::optional<Found> under = Nearest(p);
    if (!under) return own();
    std::optional<Found> on = under;
    // Projected onto the line, a point of piping still stands off the cloth, and in the crease of a seam the cloth
    // nearest to it may lie a millimetre to either side, where at the front of the armpit the weights differ by 0.03:
    // so it goes onto the cloth and the line by turns.
    for (int round = 0; line && on && round < 2; ++round) on = Nearest(Project(line, on->At));
    if (!on) on = under;
    const float clear = Ramp(kOn, kReach, under->Distance);
    if (clear == 1) return own();
    std::array<std::pair<Binding, float>, 4> mix{};
    for (int k = 0; k < 3; ++k)
      mix.at(k) = {bindings_[cloth_.Triangles[on->Triangle][k]], on->Weights[k] * (1 - clear)};
    if (clear > 0) mix[3] = {own(), clear};
    return Mixed(mix);
  }

 private:
  /// What lies within `kOn` of the cloth takes its weights alone; what stands `kReach` off it, its own.
  static constexpr float kOn = 0.009F;
  static constexpr float kReach = 0.018F;

  static glm::ivec3 CellOf(vec3 p) { return glm::ivec3(glm::floor(p / kReach)); }

  /// The point of cloth nearest to a point within `kReach` of it.
  struct Found {
    std::uint32_t Triangle;
    vec3 Weights;  ///< Of its corners.
    vec3 At;
    float Distance;
  };
  std::optional<Found> Nearest(vec3 p) const {
    const glm::ivec3 cell = CellOf(p);
    const auto found = cells_.find({cell.x, cell.y, cell.z});
    if (found == cells_.end()) return std::nullopt;
    std::optional<Found> nearest;
    for (const std::uint32_t t : found->second) {
      const Triangle& corners = cloth_.Triangles[t];
      const vec3 weights =
          NearestOnTriangle(p, cloth_.Vertices[corners[0]].Position, cloth_.Vertices[corners[1]].Position,
                            cloth_.Vertices[corners[2]].Position);
      vec3 on(0);
      for (int k = 0; k < 3; ++k) on += weights[k] * cloth_.Vertices[corners[k]].Position;
      if (const float distance = glm::distance(p, on); distance < (nearest ? nearest->Distance : kReach))
        nearest = Found{t, weights, on, distance};
    }
    return nearest;
  }

  Mesh cloth_;
  std::vector<Binding> bindings_;
  std::map<std::tuple<int, int, int>, std::vector<std::uint32_t>> cells_;
};

/// How many times over cloth at the armpit takes a share of its weights from its neighbours. More would carry the
/// arm's share down the flanks, where an outer layer then cuts into the one under it as the arms come down.
constexpr int kSmoothing = 5;
/// As many for padding, which is worn over everything. Its bulk bridges the armpit from lower down, and its weights
/// rise from the flank's to the arm's in a few centimetres of cloth: smoothed no more than other cloth, it tore there
/// as the arms went up.
constexpr int kPaddedSmoothing = 15;
/// How many times over cloth cut finer round the armpits is smoothed at their front. Five rounds spread over less of it
/// than over the usual cut: its seams folded in the cheer over 109 pixels (the varsity) and 111 (the trucker), and with
/// fifteen, 29 and 36, most where the seam runs out at the side below the armpit, where the arm's share still rose by
/// 0.13 over one 8 mm edge. Smoothed as every bone's shares (see `Bound`) and round to that side, 35 rounds leave 16
/// and 21, and 9 and 18 with the piping moving along the seam and each jacket's own reach (see `InFront`); 27 left 18
/// and 22, and 45 more than 35. With 27 on the front alone, the shirts under the trucker showed at the armpit with the
/// hands on the hips (5 pixels of 4).
constexpr int kFineFrontSmoothing = 35;
/// And as many more under the arm, where that rise runs through the hollow of the armpit over triangles of a few
/// millimetres: after fifteen rounds the arm's share still changed by 0.14 from one corner to the next, and the cloth
/// there folded into a streak down the flank as the arms went up.
constexpr int kPaddedUnderTheArm = 85;

/// Where padding takes its weights from its neighbours the more times over, from 0 to 1: under the arm, between the
/// front and the back of the armpit, from a little below it. Further round, the hoodies under it showed through behind
/// the armpit as the arms hung, and lower on the flanks in front with the hands on the hips; up to the collar, the
/// necklines under it showed as the arms went up.
float PaddingUnderTheArm(vec3 p) {
  return Ramp(0.06F, 0.03F, std::abs(p.z - 0.01F)) * Ramp(0.95F, 0.99F, p.y) * Ramp(1.1F, 1.05F, p.y);
}

/// How much of the thighs' share padding hands to the hips, from 0 to 1: it is stiff, and hangs from them below the
/// waist. Its hem, weighed as the skin round it, rose 2.5 cm higher at the front of the hips than behind them as the
/// legs bent in the cheer.
float HungFromTheHips(vec3 p) {
  return 0.6F * Ramp(0.88F, 0.82F, p.y);
}

/// These weights with the given share of the thighs' handed to the hips.
Binding OffTheThighs(const Binding& binding, float share) {
  Binding hips = binding;
  for (int k = 0; k < 4; ++k) {
    const auto bone = static_cast<Bone>(hips.Joints[k]);
    if (bone == Bone::LeftUpperLeg || bone == Bone::RightUpperLeg) hips.Joints[k] = static_cast<int>(Bone::Hips);
  }
  const std::array mix = {std::pair{binding, 1 - share}, std::pair{hips, share}};
  return Mixed(mix);
}

/// How much of its weights a point of cloth takes from its neighbours, from 0 to 1: up to half where it stands off the
/// skin at the armpit. There the point of skin under neighbouring points jumps across the crease, from flank to arm,
/// and the cloth between them would tear into fins as the arms went up.
float Smoothing(const Field& skin, vec3 p) {
  return 0.5F * Ramp(0.06F, 0.04F, std::abs(PastArmpit(p))) * Ramp(0.93F, 0.97F, p.y) * Ramp(0.006F, 0.014F, skin(p));
}

/// Where cloth cut finer round the armpits is smoothed for more rounds, from 0 to 1: at the front of the armpit, where
/// the sleeve meets the body across the hollow, and round to the side, where the seam runs out below it: rising from
/// the shape's `ArmpitBehind` behind the side to its `ArmpitFront` in front of it. Further back under the arm a jacket
/// smoothed as often moved apart from the short sleeve under it, which the hanging arm then drew out through it (up to
/// 55 vertices of the island shirt's, 30 allowed): from 8 mm behind the side, 28 under the trucker, and from 10 and
/// 12 mm, 31 and 33. Each jacket's seam folds least at its own reach (see outerwear.cpp).
Field InFront(const Shape& shape) {
  return [behind = shape.ArmpitBehind, front = shape.ArmpitFront](vec3 p) { return Ramp(-behind, front, p.z); };
}

/// What lies this close to a seam lies on it: the cut leaves its points on the line.
constexpr float kOnTheSeam = 0.0005F;
/// How far either side of the sleeve seam a shape's `ArmpitSeamBehind` reaches. Out to 1 cm, the varsity let the
/// short sleeve of the shirt under it out as the arm hung.
constexpr float kNearTheSeam = 0.006F;

/// The sleeve seam of a shape that asks for its armpit to be smoothed along it: the line that its piping lies along.
Field SeamOf(const Shape& shape) {
  if (shape.ArmpitSeamBehind <= 0) return nullptr;
  const auto piping = std::ranges::find_if(shape.Pieces, [](const Piece& piece) { return piece.Along != nullptr; });
  return piping == shape.Pieces.end() ? nullptr : piping->Along;
}

/// `InFront`, and round behind the side as far as the shape's `ArmpitSeamBehind` close to the `seam`, where that is
/// given. The smoothing ended at the side, where the varsity's seam runs out under the arm: behind, with five rounds,
/// the arm's share on the seam was 0.58 to 0.62, and 2 cm in front of the side, with 35, 0.45.
Field InFront(const Shape& shape, const Field& seam) {
  if (!seam) return InFront(shape);
  return [side = InFront(shape), seam, behind = shape.ArmpitSeamBehind, front = shape.ArmpitFront](vec3 p) {
    return std::max(side(p), Ramp(-behind, front, p.z) * Ramp(kNearTheSeam, 0.0F, std::abs(seam(p))));
  };
}

/// The place of each vertex of a mesh, from 0, and how many there are. Vertices at one place, on either side of a
/// seam, share it, and so do those joined by edges shorter than `welded`, in clusters no wider than that.
std::pair<std::vector<std::uint32_t>, std::size_t> Places(const Mesh& mesh, float welded) {
  std::map<std::tuple<int, int, int>, std::uint32_t> places;
  std::vector<std::uint32_t> place;
  for (const Vertex& vertex : mesh.Vertices) {
    const glm::ivec3 key(glm::round(vertex.Position * 1e4F));
    place.push_back(places.try_emplace({key.x, key.y, key.z}, places.size()).first->second);
  }
  if (welded <= 0) return {place, places.size()};
  std::vector<std::pair<float, std::pair<std::uint32_t, std::uint32_t>>> edges;
  for (const Triangle& triangle : mesh.Triangles) {
    for (int k = 0; k < 3; ++k) {
      const std::uint32_t from = triangle[k];
      const std::uint32_t to = triangle[(k + 1) % 3];
      const float length = glm::distance(mesh.Vertices[from].Position, mesh.Vertices[to].Position);
      if (length < welded) edges.push_back({length, {from, to}});
    }
  }
  std::ranges::sort(edges);
  // Shortest edges first, each cluster held by the place that it began from, and no wider than `welded` round it.
  std::vector<std::uint32_t> held(places.size());
  std::iota(held.begin(), held.end(), 0);
  const auto holder = [&](std::uint32_t p) {
    while (held[p] != p) p = held[p] = held[held[p]];
    return p;
  };
  std::vector<vec3> centre(places.size());
  std::vector<float> radius(places.size(), 0);
  for (std::size_t i = 0; i < place.size(); ++i) centre[place[i]] = mesh.Vertices[i].Position;
  for (const auto& [length, ends] : edges) {
    const std::uint32_t a = holder(place[ends.first]);
    const std::uint32_t b = holder(place[ends.second]);
    const float reach = glm::distance(centre[a], centre[b]) + radius[b];
    if (a == b || reach >= welded) continue;
    held[b] = a;
    radius[a] = std::max(radius[a], reach);
  }
  std::map<std::uint32_t, std::uint32_t> numbers;
  for (std::uint32_t& p : place) p = numbers.try_emplace(holder(p), numbers.size()).first->second;
  return {place, numbers.size()};
}

/// Weights mixed as one round of smoothing mixes them: bindings keep their four strongest bones.
Binding MixedOf(std::span<const std::pair<Binding, float>> mix) {
  return Mixed(mix);
}

/// Shares of every bone are mixed as they are.
BoneShares MixedOf(std::span<const std::pair<BoneShares, float>> mix) {
  BoneShares mixed{};
  for (const auto& [shares, share] : mix) {
    for (int bone = 0; bone < kBoneCount; ++bone) mixed.at(bone) += shares.at(bone) * share;
  }
  return mixed;
}

/// The weights of a piece of cloth, bindings or every bone's shares, smoothed over its surface at the armpit `rounds`
/// times over, and only `within` where that is given. Vertices at one place, on either side of a seam, move as one,
/// and so do those that `welded` joins (see `Places`). With a `seam`, the points on it take, after each round, as
/// large a share again of their neighbours' on it.
template <class Weights>
std::vector<Weights> Smoothed(const Mesh& mesh, const Figure& body, int rounds, float welded,
                              std::vector<Weights> bindings, const Field& within = nullptr,
                              const Field& seam = nullptr) {
  const auto [place, count] = Places(mesh, welded);
  std::vector<std::vector<std::uint32_t>> near(count);
  for (const Triangle& triangle : mesh.Triangles) {
    for (int k = 0; k < 3; ++k) {
      for (int j = 1; j < 3; ++j) near[place[triangle[k]]].push_back(place[triangle[(k + j) % 3]]);
    }
  }
  for (auto& around : near) {
    std::ranges::sort(around);
    around.erase(std::ranges::unique(around).begin(), around.end());
  }
  const Field skin = body.SkinField();
  std::vector<std::vector<std::pair<Weights, float>>> members(count);
  std::vector<float> share(count);
  for (std::size_t i = 0; i < place.size(); ++i) {
    members[place[i]].emplace_back(bindings[i], 1);
    const vec3 p = mesh.Vertices[i].Position;
    share[place[i]] = near[place[i]].empty() ? 0 : Smoothing(skin, p) * (within ? within(p) : 1);
  }
  // Vertices at one place have the weights of the last of them, alike but for rounding. A cluster that `welded` joins
  // takes the mean of its vertices': with those of whichever came last, the trucker's seam folded over 33 pixels in
  // the cheer, and over 29 with the mean.
  std::vector<Weights> at(count);
  for (std::size_t p = 0; p < count; ++p) {
    for (auto& member : members[p]) member.second = 1.0F / static_cast<float>(members[p].size());
    at[p] = welded > 0 ? MixedOf(members[p]) : members[p].back().first;
  }
  // Smoothed over the cloth alone, a point of the seam took the mean of neighbours that lay mostly on one side of it
  // where it was welded to the corner of a sliver, and on the other elsewhere: along the varsity's seam, where it runs
  // out under the arm, the arm's share stepped down from 0.54 to 0.45 within 7 mm and rose to 0.49 over the next
  // 1.3 cm, and as the arms went up the seam sank there 1 to 1.5 cm below its neighbours, into a tooth of the sleeve's
  // cloth below the piping.
  std::vector<bool> onSeam(count, false);
  for (std::size_t i = 0; seam && i < place.size(); ++i) {
    if (std::abs(seam(mesh.Vertices[i].Position)) < kOnTheSeam) onSeam[place[i]] = true;
  }
  std::vector<std::vector<std::uint32_t>> along(count);
  for (std::size_t p = 0; p < count; ++p) {
    if (onSeam[p])
      std::ranges::copy_if(near[p], std::back_inserter(along[p]), [&](std::uint32_t q) { return onSeam[q]; });
  }
  const auto round = [&](const std::vector<std::vector<std::uint32_t>>& neighbours) {
    std::vector<Weights> next = at;
    for (std::size_t p = 0; p < at.size(); ++p) {
      if (share[p] <= 0 || neighbours[p].empty()) continue;
      std::vector<std::pair<Weights, float>> mix = {{at[p], 1 - share[p]}};
      for (const std::uint32_t q : neighbours[p])
        mix.emplace_back(at[q], share[p] / static_cast<float>(neighbours[p].size()));
      next[p] = MixedOf(mix);
    }
    at = std::move(next);
  };
  for (int r = 0; r < rounds; ++r) {
    round(near);
    if (seam) round(along);
  }
  for (std::size_t i = 0; i < place.size(); ++i) bindings[i] = at[place[i]];
  return bindings;
}

/// The weights of cloth within a shape's `ArmpitSeamHeld` of the `seam` drawn towards those of the nearest point on it,
/// the more the closer it lies (as the square of the share of the way left to go), so that it moves with the seam and
/// cannot pass it. Smoothed alone, the first row of the varsity's body cloth inside its seam, 3.8 mm in, took 0.20 and
/// 0.24 of the woman's left arm where the seam beside it took 0.28 and 0.30: the arm's share fell by 0.021 a millimetre
/// there, and by 0.006 on the sleeve. As the arms went up that row came to lie 1 mm past the seam, and the cloth
/// between turned over where the seam meets the outline. Held as far as 2 cm, falling off evenly, the cloth 1.5 to 2 cm
/// under the lowest point of the seam was pulled into the armpit and folded over itself there.
template <class Weights>
std::vector<Weights> HeldToTheSeam(const Mesh& mesh, const Shape& shape, const Field& seam,
                                   std::vector<Weights> weights) {
  std::vector<std::size_t> onSeam;
  for (std::size_t i = 0; i < mesh.Vertices.size(); ++i) {
    if (std::abs(seam(mesh.Vertices[i].Position)) < kOnTheSeam) onSeam.push_back(i);
  }
  if (onSeam.empty()) return weights;
  const std::vector<Weights> smoothed = weights;
  for (std::size_t i = 0; i < mesh.Vertices.size(); ++i) {
    const vec3 p = mesh.Vertices[i].Position;
    const float off = std::abs(seam(p));
    if (off < kOnTheSeam || off >= shape.ArmpitSeamHeld) continue;
    const std::size_t nearest = *std::ranges::min_element(
        onSeam, {}, [&](std::size_t j) { return glm::distance(p, mesh.Vertices[j].Position); });
    const float held = Ramp(shape.ArmpitSeamHeld, 0.0F, off);
    const float share = held * held;
    const std::array mix = {std::pair{smoothed[i], 1 - share}, std::pair{smoothed[nearest], share}};
    weights[i] = MixedOf(std::span<const std::pair<Weights, float>>(mix));
  }
  return weights;
}

/// The weights of a shape's cloth smoothed at the armpit, as many times over as its cut and its bulk want.
template <class Weights>
std::vector<Weights> SmoothedAtTheArmpit(const Mesh& mesh, const Shape& shape, std::vector<Weights> weights) {
  const Figure& body = *shape.Body;
  const float welded = shape.ArmpitWelded * shape.Armpit;
  weights = Smoothed(mesh, body, shape.Padded ? kPaddedSmoothing : kSmoothing, welded, std::move(weights));
  if (shape.Armpit > 0) {
    const Field seam = SeamOf(shape);
    weights =
        Smoothed(mesh, body, kFineFrontSmoothing - kSmoothing, welded, std::move(weights), InFront(shape, seam), seam);
    if (seam && shape.ArmpitSeamHeld > 0) weights = HeldToTheSeam(mesh, shape, seam, std::move(weights));
  }
  if (shape.Padded) weights = Smoothed(mesh, body, kPaddedUnderTheArm, welded, std::move(weights), PaddingUnderTheArm);
  return weights;
}

/// The bindings of the vertices of a mesh that follows `rig`: those of the cloth under it where it lies on the
/// underlay, which follows `follows`, or on the line `along` beside it where that is given.
std::vector<Binding> Bound(const Mesh& mesh, Rig rig, const Shape& shape, const Underlay* underlay, Rig follows,
                           const Field& along = nullptr) {
  const Figure* body = shape.Body;
  const bool onCloth = underlay && rig == follows;
  const bool smoothed = body && (rig == Rig::Cloth || rig == Rig::Dress) && !onCloth;
  std::vector<Binding> bindings;
  if (smoothed && shape.Armpit > 0) {
    // Over the many rounds of the finer cut its weights are smoothed as every bone's shares, and cut to four bones
    // after. Cut at every round, a vertex whose neighbours held the hips, spine, chest, shoulder and upper arm between
    // them lost the fifth bone's share from the other four, each vertex by its own step: with fifteen rounds the
    // varsity's seam folded over 29 pixels in the cheer, 21 smoothed as shares. Other cloth keeps to four bones: so
    // smoothed, the blazer's armpit folded more (45 pixels of 18) and the puffer's tore.
    std::vector<BoneShares> shares;
    for (const Vertex& vertex : mesh.Vertices) shares.push_back(Weigh(vertex, rig, body));
    for (const BoneShares& each : SmoothedAtTheArmpit(mesh, shape, std::move(shares)))
      bindings.push_back(Strongest(each));
  } else {
    for (const Vertex& vertex : mesh.Vertices) {
      const auto own = [&] { return Bind(vertex, rig, body); };
      bindings.push_back(onCloth ? underlay->Under(vertex.Position, own, along) : own());
    }
    if (smoothed) bindings = SmoothedAtTheArmpit(mesh, shape, std::move(bindings));
  }
  if (smoothed && shape.Padded) {
    for (std::size_t i = 0; i < bindings.size(); ++i) {
      if (const float share = HungFromTheHips(mesh.Vertices[i].Position); share > 0)
        bindings[i] = OffTheThighs(bindings[i], share);
    }
  }
  return bindings;
}

/// Appends a piece with the bindings of its vertices.
void Append(Model& model, const Piece& piece, vec3 paint, const std::vector<Binding>& bindings) {
  const Mesh& mesh = piece.Geometry;
  AppendMorphs(model, piece, mesh);
  const auto base = static_cast<std::uint32_t>(model.Positions.size());
  for (std::size_t i = 0; i < mesh.Vertices.size(); ++i) {
    const Vertex& vertex = mesh.Vertices[i];
    const Binding& binding = bindings[i];
    model.Positions.push_back(vertex.Position);
    model.Normals.push_back(vertex.Normal);
    model.Uvs.push_back(glm::clamp(vertex.Uv, 0.0F, 1.0F));
    model.Colors.push_back(glm::clamp(vertex.Tint * paint, 0.0F, 1.0F));
    model.Joints.push_back(binding.Joints);
    model.Weights.push_back(binding.Weights);
  }
  for (const Triangle& triangle : mesh.Triangles) {
    for (const std::uint32_t index : triangle) model.Indices.push_back(base + index);
  }
  for (Morph& morph : model.Morphs) {
    morph.Positions.resize(model.Positions.size(), vec3(0));
    morph.Normals.resize(model.Positions.size(), vec3(0));
  }
}

Piece Unwrapped(Piece piece) {
  const Mesh cut = Unwrap(piece.Geometry, piece.Follows, piece.Gusset);
  // The seams add vertices; each takes its offsets from the nearest that was there before.
  std::vector<std::size_t> sources;
  for (std::size_t i = 0; !piece.Variants.empty() && i < cut.Vertices.size(); ++i) {
    const auto distance = [&](const Vertex& v) { return glm::distance(v.Position, cut.Vertices[i].Position); };
    sources.push_back(std::ranges::min_element(piece.Geometry.Vertices, {}, distance) -
                      piece.Geometry.Vertices.begin());
  }
  for (auto& [name, variant] : piece.Variants) {
    Mesh moved = cut;
    for (std::size_t i = 0; i < sources.size(); ++i) {
      moved.Vertices[i].Position +=
          variant.Vertices[sources[i]].Position - piece.Geometry.Vertices[sources[i]].Position;
    }
    variant = std::move(moved);
  }
  piece.Geometry = cut;
  return piece;
}

}  // namespace

Piece& Shape::Add(Mesh mesh, Paint paint, Surface material) {
  return Pieces.emplace_back(Piece{std::move(mesh), paint, material, Follows, {}});
}

Piece& Shape::Add(Mesh mesh, std::uint32_t color, Surface material) {
  return Add(Tinted(std::move(mesh), Rgb(color)), Paint::Own, material);
}

void Shape::AddMorph(const std::string& name, const Warp& warp) {
  for (Piece& piece : Pieces) piece.Variants[name] = Warped(piece.Geometry, warp);
}

std::vector<Part> Finish(const Shape& shape, const Colourway& colours) {
  const std::array paints = {Rgb(colours.Main), Rgb(colours.Trim), Rgb(colours.Accent), vec3(1)};
  std::vector<Part> parts;
  std::deque<Piece> pieces;
  for (const Piece& piece : shape.Pieces) {
    if (piece.Geometry.Triangles.empty()) continue;
    const bool printed = piece.Color == Paint::Main && colours.Print != Pattern::None;
    pieces.push_back(printed && !piece.Laid ? Unwrapped(piece) : piece);
  }
  // The first piece, with those cut from the same cloth, is the cloth that the others lie on, weighed as one sheet.
  std::size_t sheet = std::min<std::size_t>(pieces.size(), 1);
  while (sheet < pieces.size() && pieces[sheet].Joined && pieces[sheet].Follows == pieces.front().Follows) ++sheet;
  Mesh cloth;
  for (std::size_t i = 0; i < sheet; ++i) cloth += pieces[i].Geometry;
  std::vector<Binding> clothBindings;
  if (sheet > 0) clothBindings = Bound(cloth, pieces.front().Follows, shape, nullptr, Rig::Cloth);
  std::optional<Underlay> underlay;
  if (sheet > 0 && shape.Body && FollowsTheSkin(pieces.front().Follows)) underlay.emplace(cloth, clothBindings);
  std::size_t start = 0;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const Piece& piece = pieces[i];
    const bool printed = piece.Color == Paint::Main && colours.Print != Pattern::None;
    const std::string name = kPartNames.at(static_cast<int>(piece.Material)) + std::string(printed ? "Print" : "");
    auto part = std::ranges::find(parts, name, &Part::Name);
    if (part == parts.end()) {
      const QImage texture = printed ? Draw(colours.Print, colours.Main, colours.Trim, colours.Accent) : QImage();
      part = parts.insert(part, {name, piece.Material, {}, texture});
    }
    std::vector<Binding> bindings;
    if (i < sheet) {
      const auto from = clothBindings.begin() + static_cast<std::ptrdiff_t>(start);
      bindings.assign(from, from + static_cast<std::ptrdiff_t>(piece.Geometry.Vertices.size()));
      start += piece.Geometry.Vertices.size();
    } else {
      bindings = Bound(piece.Geometry, piece.Follows, shape, underlay ? &*underlay : nullptr,
                       sheet > 0 ? pieces.front().Follows : Rig::Cloth, piece.Along);
    }
    Append(part->Mesh, piece, printed ? vec3(1) : paints.at(static_cast<int>(piece.Color)), bindings);
  }
  for (Part& part : parts) std::ranges::sort(part.Mesh.Morphs, {}, &Morph::Name);
  return parts;
}

}  // namespace Kivos::Pack
