// What a user sees of cloth as the avatar moves: the pack's garments, deformed and skinned as the app does it, drawn
// with the id of each triangle from several sides.

#include <QHash>
#include <algorithm>
#include <array>
#include <iostream>
#include <map>
#include <sstream>

#include "avatar/wardrobe/deformation/asset_mesh.h"
#include "avatar/wardrobe/deformation/caching_collision_system.h"
#include "dressed_figure.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/raycast.h"
#include "posed_pieces.h"

namespace Kivos::Pack {
namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define KIVOS_CLOTH_SANITIZED 1
#endif
#endif
#ifdef KIVOS_CLOTH_SANITIZED
// Under a sanitizer every pixel costs many times as much: the front and a side still see every kind of fault.
constexpr std::array kViews = {std::pair{0.0F, "front"}, std::pair{90.0F, "left"}};
#else
constexpr std::array kViews = {std::pair{0.0F, "front"}, std::pair{90.0F, "left"}, std::pair{180.0F, "back"},
                               std::pair{270.0F, "right"}};
#endif

/// The side of a pixel, in metres, and the box that the views see, which holds the figure with its arms up.
constexpr float kPixel = 0.004F;
constexpr float kLeft = -0.95F;
constexpr float kBottom = -0.1F;
constexpr int kWidth = 475;
constexpr int kHeight = 575;

/// Skin that the app draws is covered at rest where a ray along its normal meets a garment within this, out or in.
/// That skin lies at the edges of garments, where they fit closely; any further, and a ray from the inside of the arm
/// meets the side of a top.
constexpr float kReach = 0.03F;
/// Skin that the app draws counts only as far from the edge of the cloth over it as this, since a hem moves over it.
constexpr float kInside = 0.01F;
/// A garment's triangle is torn when its longest edge grows by this much and by this share of its length at rest.
constexpr float kTornGrowth = 0.04F;
constexpr float kTornRatio = 4;
/// A garment's triangle is crumpled when the pose turns it by more than 60 degrees, this as a cosine, from the way that
/// the bones moving its corners turn it: where its weights change faster than the cloth can follow, it folds into a
/// sawtooth. Cloth creased as a person's is at the front of the armpits turns by more than 45: from 45 degrees on, the
/// blazer, smooth to the eye, showed 218 pixels in the male cheer, and 18 from 60.
constexpr float kCrumpledCosine = 0.5F;
/// The most pixels, 4 mm a side, of each that one garment may show at one moment from one side. Measured on the
/// pack's weights before they were gathered round the skin, where the underwear was clean: skin poked through by 18
/// pixels at most, at the edges of close cloth, and there were no holes; the torn fins of jackets and hoodies showed
/// 170 to 2500 pixels. After: the briefs showed 92 pixels of skin with the arms up, the bra 20 of holes at its sides,
/// the backpack 700 of torn straps and the varsity 107 at the armpit.
constexpr int kMostSkinShowing = 20;
constexpr int kMostHolesShowing = 4;
constexpr int kMostTornShowing = 5;
/// Measured when the check was added: at most 18 pixels of a garment that looks smooth in every picture; 24 and more
/// where the pictures show a ragged seam, the inside of a sleeve or a print drawn out under the arms.
constexpr int kMostCrumpledShowing = 20;

/// A fault that the pack's cloth still shows: the most that one garment showed of each count at any judged moment and
/// from any side when the check was written, or when a mend of other garments moved it. Each row is still to be mended,
/// and bounds its garment meanwhile; any other garment is held to the limits above. A row that the pack no longer needs
/// fails the check, to be taken out.
struct Open {
  const char* Garment;
  const char* Body;
  int Skin = 0;
  int Holes = 0;
  int Torn = 0;
  int Crumpled = 0;
};
constexpr std::array<Open, 0> kOpen{};

/// Whether one garment's counts at one moment from one side pass the limits, or the open row's where it has one.
bool Beyond(const Open& counted, const Open& open) {
  return counted.Skin > std::max(kMostSkinShowing, open.Skin) ||
         counted.Holes > std::max(kMostHolesShowing, open.Holes) ||
         counted.Torn > std::max(kMostTornShowing, open.Torn) ||
         counted.Crumpled > std::max(kMostCrumpledShowing, open.Crumpled);
}

const Open* OpenFaultOf(const QString& garment, const QString& body) {
  const auto row =
      std::ranges::find_if(kOpen, [&](const Open& open) { return garment == open.Garment && body == open.Body; });
  return row == std::end(kOpen) ? nullptr : &*row;
}

/// What does not count as cloth, by slot or by the start of an id: it moves with the head, or is a colour.
const QStringList kNotCloth = {"hair", "eyebrows", "eyelashes", "facialHair", "skinColor"};

bool IsCloth(const QString& slot) {
  return !kNotCloth.contains(slot);
}

/// How far out a garment in the slot is worn over others: the underwear lies under every garment, and a top under a
/// hoodie, which lies under a jacket.
int LayerOf(const QString& slot) {
  static const QHash<QString, int> kTops = {{"shirt", 1}, {"hoodie", 2}, {"jacket", 3}};
  return slot.startsWith("underwear") ? 0 : kTops.value(slot, 1);
}

/// The body and what is worn, each garment judged as cloth or not.
std::vector<PosedPiece> GatherJudged(Avatars::UmaKivoActor& actor) {
  std::vector<PosedPiece> pieces = Gather(actor);
  for (PosedPiece& piece : pieces) piece.Cloth = !piece.Slot.isEmpty() && IsCloth(piece.Slot);
  return pieces;
}

/// What covers each vertex of a piece at rest, well inside the edges of the cloth: the index of the piece among
/// `covering` whose cloth a ray along the vertex's normal meets, or -1. The second is the same before the edges.
std::pair<std::vector<int>, std::vector<int>> Covering(const PosedPiece& piece, const std::vector<PosedPiece>& pieces,
                                                       const std::vector<int>& covering) {
  std::vector<std::unique_ptr<Avatars::AssetMesh>> colliders;
  for (const int g : covering) {
    colliders.push_back(
        std::make_unique<Avatars::AssetMesh>(pieces[g].Name, std::make_shared<Engine::Mesh>(pieces[g].Rest)));
    colliders.back()->SetActive(true);
  }
  // Only the front of a triangle stops a ray, so one ray goes out from the piece, for cloth with an inside, and one
  // comes in to it, for a single sheet.
  const std::vector<glm::vec3>& at = piece.Rest.Vertices;
  std::vector<Engine::RaycastCommand> rays;
  for (std::size_t i = 0; i < at.size(); ++i) {
    const glm::vec3 normal = glm::normalize(piece.Rest.Normals[i]);
    rays.push_back({at[i] + 0.002F * normal, normal, kReach});
    rays.push_back({at[i] + kReach * normal, -normal, kReach - 0.002F});
  }
  const std::vector<Engine::RaycastHit> hits = Engine::RaycastBatch(rays);
  std::vector<int> under(at.size(), -1);
  for (std::size_t i = 0; i < rays.size(); ++i) {
    if (hits[i].Collider == nullptr) continue;
    for (std::size_t g = 0; g < colliders.size(); ++g) {
      if (&hits[i].Collider->Object() == &colliders[g]->ModelTransform().Object()) under[i / 2] = covering[g];
    }
  }
  // A vertex is well inside when every vertex of the piece near it is covered too.
  const auto cell = [](glm::ivec3 c) { return (qint64(c.x) << 42) + (qint64(c.y) << 21) + c.z; };
  const auto cellOf = [](glm::vec3 p) { return glm::ivec3(glm::floor(p / kInside)) + (1 << 19); };
  QHash<qint64, std::vector<std::uint32_t>> grid;
  for (std::uint32_t i = 0; i < at.size(); ++i) grid[cell(cellOf(at[i]))].push_back(i);
  std::vector<int> inside(at.size(), -1);
  for (std::uint32_t i = 0; i < at.size(); ++i) {
    if (under[i] < 0) continue;
    const glm::ivec3 c = cellOf(at[i]);
    bool deep = true;
    for (int dx = -1; dx <= 1 && deep; ++dx) {
      for (int dy = -1; dy <= 1 && deep; ++dy) {
        for (int dz = -1; dz <= 1 && deep; ++dz) {
          for (const std::uint32_t j : grid.value(cell(c + glm::ivec3(dx, dy, dz)))) {
            if (under[j] < 0 && glm::distance(at[i], at[j]) < kInside) deep = false;
          }
        }
      }
    }
    if (deep) inside[i] = under[i];
  }
  return {inside, under};
}

/// Marks the body's triangles that the garments cover at rest, well inside their edges, and notes on the triangles of
/// each layer, the underwear's among them, which garment over it covers them.
void MarkCovered(std::vector<PosedPiece>& pieces) {
  std::vector<int> garments;
  for (int g = 1; g < std::ssize(pieces); ++g) garments.push_back(g);
  PosedPiece& body = pieces.front();
  const auto [inside, under] = Covering(body, pieces, garments);
  const std::vector<std::uint32_t>& triangles = body.Triangles;
  body.Marked.assign(triangles.size() / 3, false);
  body.Under.assign(triangles.size() / 3, -1);
  for (std::size_t t = 0; t < triangles.size(); t += 3) {
    const std::uint32_t* corners = &triangles[t];
    if (body.Hidden[t / 3]) {
      // The garments' hide masks say what they cover; a ray from a corner says which.
      body.Marked[t / 3] = true;
      body.Under[t / 3] = std::max({under[corners[0]], under[corners[1]], under[corners[2]], 1});
    } else if (inside[corners[0]] >= 0 && inside[corners[1]] >= 0 && inside[corners[2]] >= 0) {
      body.Marked[t / 3] = true;
      body.Under[t / 3] = inside[corners[0]];
    }
  }
  // A layer that a garment covers, such as the underwear, is judged as the skin is, for the garment over it.
  for (PosedPiece& piece : pieces) {
    if (!piece.Cloth || &piece == &pieces.front()) continue;
    std::vector<int> outer;
    for (int g = 1; g < std::ssize(pieces); ++g) {
      if (pieces[g].Cloth && LayerOf(pieces[g].Slot) > LayerOf(piece.Slot)) outer.push_back(g);
    }
    if (outer.empty()) continue;
    const std::vector<int> covered = Covering(piece, pieces, outer).first;
    piece.Under.assign(piece.Triangles.size() / 3, -1);
    for (std::size_t t = 0; t < piece.Triangles.size(); t += 3) {
      const std::uint32_t* corners = &piece.Triangles[t];
      if (covered[corners[0]] >= 0 && covered[corners[1]] >= 0 && covered[corners[2]] >= 0)
        piece.Under[t / 3] = covered[corners[0]];
    }
  }
}

float LongestEdge(const std::vector<glm::vec3>& at, const std::uint32_t* triangle) {
  float longest = 0;
  for (int k = 0; k < 3; ++k) longest = std::max(longest, glm::distance(at[triangle[k]], at[triangle[(k + 1) % 3]]));
  return longest;
}

/// Whether the pose turns a triangle far from the way that its bones turn it.
bool Crumpled(const PosedPiece& piece, const std::uint32_t* triangle) {
  const auto normal = [&](const std::vector<glm::vec3>& at) {
    return glm::cross(at[triangle[1]] - at[triangle[0]], at[triangle[2]] - at[triangle[0]]);
  };
  const glm::mat3 turn = (piece.Turned[triangle[0]] + piece.Turned[triangle[1]] + piece.Turned[triangle[2]]) / 3.0F;
  const glm::vec3 bones = glm::transpose(glm::inverse(turn)) * normal(piece.Rest.Vertices);
  const glm::vec3 posed = normal(piece.Posed);
  return glm::dot(posed, bones) < kCrumpledCosine * glm::length(posed) * glm::length(bones);
}

/// Marks the garments' triangles that the pose stretches into tears, and those that it crumples.
void MarkTornAndCrumpled(std::vector<PosedPiece>& pieces) {
  for (std::size_t g = 1; g < pieces.size(); ++g) {
    PosedPiece& piece = pieces[g];
    const std::vector<std::uint32_t>& triangles = piece.Triangles;
    piece.Marked.assign(triangles.size() / 3, false);
    for (std::size_t t = 0; t < triangles.size(); t += 3) {
      const float rest = LongestEdge(piece.Rest.Vertices, &triangles[t]);
      const float posed = LongestEdge(piece.Posed, &triangles[t]);
      piece.Marked[t / 3] = posed - rest > kTornGrowth && posed > kTornRatio * rest;
    }
    piece.Crumpled.assign(triangles.size() / 3, false);
    for (std::size_t t = 0; t < triangles.size(); t += 3) piece.Crumpled[t / 3] = Crumpled(piece, &triangles[t]);
  }
}

/// What one view shows of marked triangles: for each piece, the pixels.
struct Seen {
  std::vector<int> Skin;    ///< By garment: the pixels of the skin, or the underwear, that it covered at rest.
  std::vector<int> Holes;   ///< By garment: where the skin that it hides would stand in front of what is drawn.
  std::vector<int> Torn;    ///< By garment: the pixels of its torn triangles.
  std::vector<int> Layers;  ///< By garment: the pixels of a layer under it, other than the underwear, that it covered.
  std::vector<int> Crumpled;  ///< By garment: the pixels of its crumpled triangles.
  /// Skin grey, cloth pale, and in colour what counts: skin and underwear red, holes black, tears blue, other layers
  /// magenta, crumples green.
  QImage Picture;
};

/// Skin that the app draws counts where it pokes through cloth: where the cloth lies just behind it, and not where a
/// hem has moved off it, which leaves the far side of the garment, or nothing, behind.
constexpr float kPoke = 0.01F;
/// Skin that a garment hides counts as seen through a hole where it lies this far in front of what is drawn.
constexpr float kHoleDepth = 0.04F;

/// Looks at the posed pieces from the avatar's front turned by `degrees`, and counts the marked pixels.
Seen Look(const std::vector<PosedPiece>& pieces, float degrees) {
  DepthBuffer drawn(kWidth, kHeight);
  DepthBuffer hidden(kWidth, kHeight);  // Of the skin that garments cover.
  DepthBuffer cloth(kWidth, kHeight);
  std::map<int, DepthBuffer> covering;  // Of each garment that covers another layer, by piece.
  for (const PosedPiece& piece : pieces) {
    for (const int g : piece.Under) {
      if (g > 0 && &piece != &pieces.front()) covering.try_emplace(g, kWidth, kHeight);
    }
  }
  for (int p = 0; p < std::ssize(pieces); ++p) {
    const PosedPiece& piece = pieces[p];
    const std::vector<glm::vec3> at = Projected(piece.Posed, degrees, {kLeft, kBottom}, kPixel);
    // Some cloth is drawn from both sides, such as a bandeau that is inside out for the rays of deformation. A hole
    // still shows where the far side of a garment lies behind the skin that it hides.
    drawn.Draw(p, at, piece.Triangles, p > 0, [&](std::size_t t) { return !piece.Hidden[t]; });
    if (p > 0 && piece.Cloth) cloth.Draw(p, at, piece.Triangles, true, [&](std::size_t t) { return !piece.Hidden[t]; });
    if (const auto own = covering.find(p); own != covering.end()) {
      own->second.Draw(p, at, piece.Triangles, true, [&](std::size_t t) { return !piece.Hidden[t]; });
    }
    if (p == 0) {
      hidden.Draw(p, at, piece.Triangles, false, [&](std::size_t t) { return piece.Hidden[t] && piece.Marked[t]; });
    }
  }
  const std::vector<int> none(pieces.size());
  Seen seen{none, none, none, none, none, QImage(kWidth, kHeight, QImage::Format_RGB32)};
  seen.Picture.fill(0xffffff);
  for (std::size_t i = 0; i < drawn.Samples().size(); ++i) {
    const Sample& front = drawn.Samples()[i];
    const Sample& skin = hidden.Samples()[i];
    const Sample& behind = cloth.Samples()[i];
    const PosedPiece* const seenPiece = front.Piece > 0 ? &pieces[front.Piece] : nullptr;
    const int coveredBy = seenPiece && !seenPiece->Under.empty() ? seenPiece->Under[front.Triangle] : -1;
    QRgb colour = front.Piece < 0 ? 0xffffff : front.Piece == 0 ? 0xb0a8a0 : 0xd8e0c8 - 0x101010 * (front.Piece % 4);
    if (front.Piece == 0 && pieces[0].Marked[front.Triangle] && behind.Depth > front.Depth - kPoke) {
      ++seen.Skin[pieces[0].Under[front.Triangle]];
      colour = 0xe01010;
    } else if (skin.Piece == 0 && skin.Depth > front.Depth + kHoleDepth) {
      ++seen.Holes[pieces[0].Under[skin.Triangle]];
      colour = 0x000000;
    } else if (coveredBy > 0 && covering.at(coveredBy).Samples()[i].Depth > front.Depth - kPoke) {
      ++(seenPiece->Underwear() ? seen.Skin : seen.Layers)[coveredBy];
      colour = seenPiece->Underwear() ? 0xe01010 : 0xd020d0;
    } else if (front.Piece > 0 && pieces[front.Piece].Marked[front.Triangle]) {
      ++seen.Torn[front.Piece];
      colour = 0x1030e0;
    } else if (front.Piece > 0 && pieces[front.Piece].Crumpled[front.Triangle]) {
      ++seen.Crumpled[front.Piece];
      colour = 0x10c010;
    }
    seen.Picture.setPixel(static_cast<int>(i % kWidth), kHeight - 1 - static_cast<int>(i / kWidth), colour);
  }
  return seen;
}

class ClothOnTheMove : public DressedFigure, public testing::WithParamInterface<BodyType> {};

/// Each design over the default underwear, and the underwear by itself, as a user dresses the avatar.
TEST_P(ClothOnTheMove, NoSkinShowsThroughAndNoClothTears) {
  const QString label = LabelOf(GetParam());
  const std::vector<Moment> moments = JudgedMoments(GetParam());
  QStringList outfits = Designs();
  outfits.removeIf([](const QString& id) {
    return id.startsWith("underwear") ||
           std::ranges::any_of(kNotCloth, [&](const QString& prefix) { return id.startsWith(prefix); });
  });
  outfits.prepend(QString());
  std::ostringstream table;
  std::ostringstream faults;
  QHash<QString, bool> told;
  std::map<const Open*, Open> worst;
  int judged = 0;
  // KIVOS_CLOTH_PICTURES names a folder for a picture of each fault, and KIVOS_CLOTH_TABLE prints every count.
  const QString pictures = qEnvironmentVariable("KIVOS_CLOTH_PICTURES");
  for (const QString& outfit : outfits) {
    Dress(label, outfit.isEmpty() ? QStringList() : QStringList{outfit});
    if (!outfit.isEmpty() && !Actor().IsWearingAsset(outfit)) continue;
    std::vector<PosedPiece> pieces = GatherJudged(Actor());
    MarkCovered(pieces);
    for (const Moment& moment : moments) {
      Pose(moment);
      PoseAll(pieces, *Actor().Renderer());
      MarkTornAndCrumpled(pieces);
      for (const auto& [degrees, view] : kViews) {
        const Seen seen = Look(pieces, degrees);
        for (std::size_t g = 1; g < pieces.size(); ++g) {
          if (!pieces[g].Cloth) continue;
          ++judged;
          const Open counted{nullptr, nullptr, seen.Skin[g], seen.Holes[g], seen.Torn[g], seen.Crumpled[g]};
          if (counted.Skin == 0 && counted.Holes == 0 && counted.Torn == 0 && counted.Crumpled == 0) continue;
          const QString where =
              QString("%1 in %2 on the %3 body, %4 %5 s, from the %6")
                  .arg(pieces[g].Name, outfit.isEmpty() ? "the underwear" : outfit, label, moment.Clip)
                  .arg(moment.Time, 0, 'f', 2)
                  .arg(view);
          std::ostringstream counts;
          counts << where.toStdString() << ": skin " << counted.Skin << ", holes " << counted.Holes << ", torn "
                 << counted.Torn << ", crumpled " << counted.Crumpled << '\n';
          table << counts.str();
          // What the underwear shows under most outfits is told once.
          const QString fault = QString("%1 %2 %3 %4 %5 %6 %7")
                                    .arg(pieces[g].Name, moment.Clip, view)
                                    .arg(counted.Skin)
                                    .arg(counted.Holes)
                                    .arg(counted.Torn)
                                    .arg(counted.Crumpled);
          if (std::exchange(told[fault], true)) continue;
          const Open* open = OpenFaultOf(pieces[g].Name, label);
          if (open) {
            Open& most = worst[open];
            most = {open->Garment,
                    open->Body,
                    std::max(most.Skin, counted.Skin),
                    std::max(most.Holes, counted.Holes),
                    std::max(most.Torn, counted.Torn),
                    std::max(most.Crumpled, counted.Crumpled)};
          }
          if (Beyond(counted, open ? *open : Open{})) {
            faults << counts.str();
            if (!pictures.isEmpty()) {
              seen.Picture.save(QString("%1/%2-%3-%4-%5.png")
                                    .arg(pictures, outfit.isEmpty() ? "underwear" : outfit, label, moment.Clip, view));
            }
          }
        }
      }
    }
  }
  if (qEnvironmentVariableIsSet("KIVOS_CLOTH_TABLE")) std::cout << table.str();
  EXPECT_TRUE(faults.str().empty()) << "Pixels, 4 mm a side, of skin that a garment covers at rest, of holes where it "
                                       "hides the skin, of its torn triangles and of its crumpled ones, at most "
                                    << kMostSkinShowing << ", " << kMostHolesShowing << ", " << kMostTornShowing
                                    << " and " << kMostCrumpledShowing << ":\n"
                                    << faults.str();
  EXPECT_GT(judged, 100) << "the check covers the pack";
#ifndef KIVOS_CLOTH_SANITIZED
  // With fewer sides a fault may go unseen, so only the whole check tells that a row is mended.
  for (const Open& open : kOpen) {
    if (label != open.Body) continue;
    EXPECT_TRUE(Beyond(worst[&open], {}))
        << open.Garment << " on the " << open.Body << " body is within the limits now: take its row out";
  }
#endif
}

/// The most pixels, 4 mm a side, of a top that may show through a garment worn over it, at one moment from one side:
/// where a sleeve meets the body of a jacket, a pixel along the seam goes to whichever lies a hair in front. Measured
/// on the weights before the cloth under the arm followed the arm: up to 13 pixels of a shirt showed through a jacket
/// behind the armpits in the cheer.
constexpr int kMostLayerShowing = 4;

/// A garment that a layer still shows through, on any layer under it: the most that it showed at any judged moment
/// from any side, when the check was written. Each row is still to be mended, and bounds its garment meanwhile.
struct OpenLayers {
  const char* Garment;
  const char* Body;
  int Showing;
};
/// None is left; the varsity's armholes, where the hoodies showed from behind in the idle, were the last.
constexpr std::array<OpenLayers, 0> kOpenLayers{};

/// Every top under every garment that may be worn over it, two at a time, as the wardrobe rules allow them: what a
/// garment covers of the layer under it at rest stays covered as the avatar moves.
TEST_P(ClothOnTheMove, NoLayerShowsThroughTheGarmentOverIt) {
  const QString label = LabelOf(GetParam());
  const auto designs = [](const char* slot) {
    QStringList ids = Designs();
    ids.removeIf([&](const QString& id) { return !id.startsWith(QString(slot) + '-'); });
    return ids;
  };
  const QStringList shirts = designs("shirt");
  const QStringList hoodies = designs("hoodie");
  const QStringList jackets = designs("jacket");
  std::vector<QStringList> outfits;
  for (const QString& shirt : shirts) {
    for (const QString& over : hoodies + jackets) outfits.push_back({shirt, over});
  }
  for (const QString& hoodie : hoodies) {
    for (const QString& jacket : jackets) outfits.push_back({hoodie, jacket});
  }
  std::map<const OpenLayers*, int> worst;
  const QString pictures = qEnvironmentVariable("KIVOS_CLOTH_PICTURES");
  std::ostringstream table;
  std::ostringstream faults;
  int judged = 0;
  for (const QStringList& outfit : outfits) {
    Dress(label, outfit);
    if (!std::ranges::all_of(outfit, [](const QString& id) { return Actor().IsWearingAsset(id); })) continue;
    std::vector<PosedPiece> pieces = GatherJudged(Actor());
    MarkCovered(pieces);
    for (const Moment& moment : JudgedMoments(GetParam())) {
      Pose(moment);
      PoseAll(pieces, *Actor().Renderer());
      MarkTornAndCrumpled(pieces);
      for (const auto& [degrees, view] : kViews) {
        const Seen seen = Look(pieces, degrees);
        ++judged;
        const int showing = std::ranges::max(seen.Layers);
        if (showing == 0) continue;
        std::ostringstream line;
        line << outfit.join(" under ").toStdString() << " on the " << label.toStdString() << " body, "
             << moment.Clip.toStdString() << ' ' << moment.Time << " s, from the " << view << ": " << showing << '\n';
        table << line.str();
        const auto open = std::ranges::find_if(
            kOpenLayers, [&](const OpenLayers& row) { return outfit.back() == row.Garment && label == row.Body; });
        int most = kMostLayerShowing;
        if (open != std::end(kOpenLayers)) {
          worst[&*open] = std::max(worst[&*open], showing);
          most = std::max(most, open->Showing);
        }
        if (showing <= most) continue;
        faults << line.str();
        if (!pictures.isEmpty()) {
          seen.Picture.save(QString("%1/%2-%3-%4-%5.png").arg(pictures, outfit.join('+'), label, moment.Clip, view));
        }
      }
    }
  }
  if (qEnvironmentVariableIsSet("KIVOS_CLOTH_TABLE")) std::cout << table.str();
  EXPECT_TRUE(faults.str().empty()) << "Pixels, 4 mm a side, of a top showing through the garment over it:\n"
                                    << faults.str();
  EXPECT_GT(judged, 500) << "the check covers the pack's layers";
#ifndef KIVOS_CLOTH_SANITIZED
  for (const OpenLayers& open : kOpenLayers) {
    if (label != open.Body) continue;
    EXPECT_GT(worst[&open], kMostLayerShowing)
        << open.Garment << " on the " << open.Body << " body is within the limit now: take its row out";
  }
#endif
}

/// Pixels of the underwear that show between the pieces as they stand now, seen from the front turned by `degrees`.
int UnderwearShowing(const std::vector<PosedPiece>& pieces, float degrees) {
  DepthBuffer drawn(kWidth, kHeight);
  for (int p = 0; p < std::ssize(pieces); ++p) {
    const std::vector<glm::vec3> at = Projected(pieces[p].Posed, degrees, {kLeft, kBottom}, kPixel);
    drawn.Draw(p, at, pieces[p].Triangles, p > 0, [&](std::size_t t) { return !pieces[p].Hidden[t]; });
  }
  return static_cast<int>(std::ranges::count_if(
      drawn.Samples(), [&](const Sample& sample) { return sample.Piece > 0 && pieces[sample.Piece].Underwear(); }));
}

/// Nothing but a bag and jewellery is worn over a dress, and nothing but underwear under it, which it hides whole.
TEST_P(ClothOnTheMove, ADressHidesTheUnderwearStandingStill) {
  const QString label = LabelOf(GetParam());
  QStringList dresses = Designs();
  dresses.removeIf([](const QString& id) { return !id.startsWith("dress-"); });
  ASSERT_FALSE(dresses.isEmpty());
  for (const QString& dress : dresses) {
    Dress(label, {dress});
    ASSERT_TRUE(Actor().IsWearingAsset(dress)) << dress.toStdString();
    std::vector<PosedPiece> pieces = Gather(Actor());
    for (PosedPiece& piece : pieces) piece.Posed = piece.Rest.Vertices;
    for (const auto& [degrees, view] : kViews) {
      EXPECT_EQ(UnderwearShowing(pieces, degrees), 0)
          << dress.toStdString() << " on the " << label.toStdString() << " body from the " << view;
    }
  }
}

/// Pixels 1 mm a side over the shoulders and the raised arms, fine enough for the thin inside of a cuff.
constexpr float kFinePixel = 0.001F;
constexpr glm::vec2 kShoulders = {-0.95F, 0.85F};
constexpr int kShouldersWide = 1900;
constexpr int kShouldersHigh = 1000;
/// The most pixels, 1 mm a side, of the dark inside of a puffed sleeve's band that may show at one moment from one
/// side. Measured when the check was added, where the band stood 6 to 7 mm off the arm and its lining was as dark as a
/// loose sleeve's: thin grey traces between band and arm from the side, 52 to 79 pixels with the arms down, 208 to 321
/// with the hands on the hips and up to 398 with the arms up; 26 at most once it fitted closer and its inside was its
/// own cloth in the shade.
constexpr int kMostCuffInsideShowing = 40;

/// Whether a triangle of a garment lies on its sleeves at rest and is drawn grey, darker than the cuff's band: its
/// lining, where the trim is white.
bool GreyOnASleeve(const PosedPiece& piece, std::size_t triangle) {
  float shade = 0;
  for (int k = 0; k < 3; ++k) {
    const std::uint32_t v = piece.Triangles[triangle * 3 + k];
    const glm::vec4 colour = piece.Rest.Colors[v];
    const glm::vec3 at = piece.Rest.Vertices[v];
    const bool grey = std::abs(colour.r - colour.g) < 0.02F && std::abs(colour.g - colour.b) < 0.02F;
    if (!grey || at.y < 1.0F || std::abs(at.x) < 0.12F) return false;
    shade += colour.g / 3;
  }
  return shade < 0.6F;
}

/// A puffed sleeve is gathered into a band that fits the arm: from no side, at no judged moment, does its inside show
/// grey between band and arm. Judged in the colourways with a white trim, on which nothing else of the sleeve is grey.
TEST_P(ClothOnTheMove, APuffedSleevesBandShowsNoGreyOfItsInside) {
  const QString label = LabelOf(GetParam());
  const QString pictures = qEnvironmentVariable("KIVOS_CLOTH_PICTURES");
  std::ostringstream faults;
  for (const QString outfit : {"shirt-0017-crop_skin0001", "dress-0041-party_skin0001"}) {
    Dress(label, {outfit});
    ASSERT_TRUE(Actor().IsWearingAsset(outfit)) << outfit.toStdString();
    std::vector<PosedPiece> pieces = GatherJudged(Actor());
    const auto garment = static_cast<int>(std::ranges::find(pieces, outfit, &PosedPiece::Name) - pieces.begin());
    ASSERT_LT(garment, std::ssize(pieces)) << outfit.toStdString();
    for (const Moment& moment : JudgedMoments(GetParam())) {
      Pose(moment);
      PoseAll(pieces, *Actor().Renderer());
      for (const auto& [degrees, view] : kViews) {
        DepthBuffer drawn(kShouldersWide, kShouldersHigh);
        for (int p = 0; p < std::ssize(pieces); ++p) {
          const std::vector<glm::vec3> at = Projected(pieces[p].Posed, degrees, kShoulders, kFinePixel);
          drawn.Draw(p, at, pieces[p].Triangles, p > 0, [&](std::size_t t) { return !pieces[p].Hidden[t]; });
        }
        QImage picture(kShouldersWide, kShouldersHigh, QImage::Format_RGB32);
        picture.fill(0xffffff);
        int showing = 0;
        for (std::size_t i = 0; i < drawn.Samples().size(); ++i) {
          const Sample& front = drawn.Samples()[i];
          QRgb colour = front.Piece < 0 ? 0xffffff : front.Piece == 0 ? 0xb0a8a0 : 0xd8e0c8;
          if (front.Piece == garment && GreyOnASleeve(pieces[garment], front.Triangle)) {
            ++showing;
            colour = 0xe01010;
          }
          picture.setPixel(static_cast<int>(i % kShouldersWide),
                           kShouldersHigh - 1 - static_cast<int>(i / kShouldersWide), colour);
        }
        if (showing <= kMostCuffInsideShowing) continue;
        faults << outfit.toStdString() << " on the " << label.toStdString() << " body, " << moment.Clip.toStdString()
               << ' ' << moment.Time << " s, from the " << view << ": " << showing << '\n';
        if (!pictures.isEmpty()) {
          picture.save(QString("%1/cuff-%2-%3-%4-%5.png").arg(pictures, outfit, label, moment.Clip, view));
        }
      }
    }
  }
  EXPECT_TRUE(faults.str().empty()) << "Pixels, 1 mm a side, of the grey inside of a puffed sleeve, at most "
                                    << kMostCuffInsideShowing << ":\n"
                                    << faults.str();
}

INSTANTIATE_TEST_SUITE_P(Bodies, ClothOnTheMove, testing::ValuesIn(kBodyTypes),
                         [](const auto& info) { return std::string(LabelOf(info.param)); });

}  // namespace
}  // namespace Kivos::Pack
