// Hairstyles as a user sees them: what they leave of the earrings, and the lines that they draw on the forehead and
// over the ears.

#include <sstream>

#include "dressed_figure.h"
#include "engine/character/character.h"
#include "pack/art/face.h"
#include "pack/art/figure.h"
#include "posed_pieces.h"

namespace Kivos::Pack {
namespace {

/// The view holds the head and the neck, a millimetre a pixel.
constexpr float kPixel = 0.001F;
constexpr glm::vec2 kCorner = {-0.2F, 1.2F};
constexpr int kSize = 400;
/// From one side at least, this share of what an earring shows on a bare head shows with the hair on.
constexpr float kLeastShowing = 0.6F;
/// Half the width of the forehead, in pixels, and the most that a hairline may rise or fall there over a few pixels:
/// ended curl by curl, it stepped by 4 to 9 pixels within one or two.
constexpr int kForehead = 70;
constexpr std::size_t kStepWidth = 3;
constexpr int kMostStep = 3;
/// From behind the ear to the temple, in pixels from the lobe: the sideburns lie 3 to 4 cm in front of it.
constexpr int kBehindTheLobe = 20;
constexpr int kBeforeTheLobe = 60;

/// The view from the front turned by `degrees`, the piece `without` left out.
DepthBuffer Drawn(const std::vector<PosedPiece>& pieces, float degrees, std::size_t without = SIZE_MAX) {
  DepthBuffer drawn(kSize, kSize);
  for (std::size_t p = 0; p < pieces.size(); ++p) {
    if (p == without) continue;
    drawn.Draw(static_cast<int>(p), Projected(pieces[p].Posed, degrees, kCorner, kPixel), pieces[p].Triangles, p > 0,
               [&](std::size_t t) { return !pieces[p].Hidden[t]; });
  }
  return drawn;
}

/// The pixels of the piece `wanted` in front of everything else drawn, the piece `without` left out.
int Showing(const std::vector<PosedPiece>& pieces, std::size_t wanted, float degrees, std::size_t without) {
  const DepthBuffer drawn = Drawn(pieces, degrees, without);
  return static_cast<int>(std::ranges::count(drawn.Samples(), static_cast<int>(wanted), &Sample::Piece));
}

/// The height in pixels of the lowest pixel of `hair` in column `x` from `y` up, or the top of the view.
int LowestAbove(const DepthBuffer& drawn, std::size_t hair, int x, int y) {
  while (y < kSize && drawn.Samples()[std::size_t(y) * kSize + x].Piece != static_cast<int>(hair)) ++y;
  return y;
}

std::size_t IndexOf(const std::vector<PosedPiece>& pieces, const QString& slot) {
  const auto found = std::ranges::find(pieces, slot, &PosedPiece::Slot);
  return found == pieces.end() ? pieces.size() : static_cast<std::size_t>(found - pieces.begin());
}

class Hairstyles : public DressedFigure, public testing::WithParamInterface<BodyType> {};

/// Hair that falls over the ears may hide the earrings from the front, but never from both sides.
TEST_P(Hairstyles, LeaveEveryEarringShowingFromASide) {
  const QString label = LabelOf(GetParam());
  QStringList hairstyles = Designs();
  hairstyles.removeIf([](const QString& id) { return !id.startsWith("hair-"); });
  QStringList earrings = Designs();
  earrings.removeIf([](const QString& id) { return !id.startsWith("earrings-"); });
  ASSERT_GT(hairstyles.size(), 5);
  ASSERT_EQ(earrings.size(), 3);
  std::ostringstream hidden;
  for (const QString& pair : earrings) {
    for (const QString& hair : hairstyles) {
      Dress(label, {hair, pair});
      ASSERT_TRUE(Actor().IsWearingAsset(hair) && Actor().IsWearingAsset(pair))
          << hair.toStdString() << " and " << pair.toStdString() << " on the " << label.toStdString();
      std::vector<PosedPiece> pieces = Gather(Actor());
      Pose({"idle", 0});
      PoseAll(pieces, *Actor().Renderer());
      const std::size_t earring = IndexOf(pieces, "earrings");
      const std::size_t hairPiece = IndexOf(pieces, "hair");
      ASSERT_LT(earring, pieces.size());
      ASSERT_LT(hairPiece, pieces.size());
      float best = 0;
      std::ostringstream shares;
      for (const auto& [degrees, view] : {std::pair{90.0F, "left"}, std::pair{270.0F, "right"}, {0.0F, "front"}}) {
        const int bare = Showing(pieces, earring, degrees, hairPiece);
        const int worn = Showing(pieces, earring, degrees, pieces.size());
        ASSERT_GT(bare, 50) << pair.toStdString() << " on the bare head from the " << view;
        const float share = static_cast<float>(worn) / static_cast<float>(bare);
        if (degrees != 0) best = std::max(best, share);
        shares << ' ' << view << ' ' << worn << '/' << bare;
      }
      if (best < kLeastShowing)
        hidden << pair.toStdString() << " under " << hair.toStdString() << ":" << shares.str() << '\n';
    }
  }
  EXPECT_TRUE(hidden.str().empty()) << "Pixels, 1 mm a side, of earrings with the hair on and on the bare head, on the "
                                    << label.toStdString() << " body, where less than " << kLeastShowing
                                    << " of them shows from either side:\n"
                                    << hidden.str();
}

/// Hair seen from the front above each column of pixels over the forehead: the height of its lowest pixel, in pixels.
std::vector<int> HairlineOverTheForehead(const std::vector<PosedPiece>& pieces, std::size_t hair) {
  const DepthBuffer drawn = Drawn(pieces, 0);
  // From above the brows, which lie level with the middle of the skull.
  const int brows = static_cast<int>((kSkullCentre.y + 0.01F - kCorner.y) / kPixel);
  std::vector<int> line;
  for (int x = kSize / 2 - kForehead; x <= kSize / 2 + kForehead; ++x)
    line.push_back(LowestAbove(drawn, hair, x, brows));
  return line;
}

/// The most that a line rises or falls over `span` pixels.
int MostStep(const std::vector<int>& line, std::size_t span) {
  int most = 0;
  for (std::size_t i = span; i < line.size(); ++i) most = std::max(most, std::abs(line[i] - line[i - span]));
  return most;
}

/// Curls end on the forehead in a smooth line, not in the steps of the curls along it.
TEST_P(Hairstyles, DrawASmoothHairline) {
  const QString label = LabelOf(GetParam());
  for (const QString hair : {"hair-0045-afro_skin0000"}) {
    Dress(label, {hair});
    ASSERT_TRUE(Actor().IsWearingAsset(hair)) << hair.toStdString();
    std::vector<PosedPiece> pieces = Gather(Actor());
    Pose({"idle", 0});
    PoseAll(pieces, *Actor().Renderer());
    const std::vector<int> line = HairlineOverTheForehead(pieces, IndexOf(pieces, "hair"));
    ASSERT_LT(std::ranges::max(line), kSize) << "hair over every column of the forehead";
    std::ostringstream heights;
    for (const int y : line) heights << ' ' << y;
    EXPECT_LE(MostStep(line, kStepWidth), kMostStep)
        << hair.toStdString() << " on the " << label.toStdString() << ", hairline in pixels of 1 mm:" << heights.str();
  }
}

/// Hair seen from a side above each column of pixels from behind the ear to in front of it: the height of its lowest
/// pixel over the ear's lobe, in pixels.
std::vector<int> HairOverTheEar(const std::vector<PosedPiece>& pieces, std::size_t hair, float degrees) {
  const DepthBuffer drawn = Drawn(pieces, degrees);
  const float forwards = std::sin(glm::radians(degrees));  // Across the view, towards the face.
  const int lobe = static_cast<int>((kEarLobe.y - kCorner.y) / kPixel);
  std::vector<int> line;
  for (int from = -kBehindTheLobe; from <= kBeforeTheLobe; ++from) {
    const float across = forwards * (kEarLobe.z + static_cast<float>(from) * kPixel);
    line.push_back(LowestAbove(drawn, hair, static_cast<int>((across - kCorner.x) / kPixel), lobe));
  }
  return line;
}

/// Curtains of hair tucked behind the ears run over them in one smooth line. The cap of short hair under them came down
/// in front of the ear as sideburns, and hung below their edge by 3 cm in a step of 10 pixels within 3.
TEST_P(Hairstyles, RunSmoothlyOverTheEars) {
  const QString label = LabelOf(GetParam());
  for (const QString hair : {"hair-0001-bob_skin0000", "hair-0042-long_skin0000", "hair-0051-flick_skin0000"}) {
    Dress(label, {hair});
    ASSERT_TRUE(Actor().IsWearingAsset(hair)) << hair.toStdString();
    std::vector<PosedPiece> pieces = Gather(Actor());
    Pose({"idle", 0});
    PoseAll(pieces, *Actor().Renderer());
    for (const auto& [degrees, view] : {std::pair{90.0F, "right"}, std::pair{270.0F, "left"}}) {
      // Turned by 90 degrees, the avatar shows its right side.
      const std::vector<int> line = HairOverTheEar(pieces, IndexOf(pieces, "hair"), degrees);
      std::ostringstream heights;
      for (const int y : line) heights << ' ' << y;
      EXPECT_LE(MostStep(line, kStepWidth), kMostStep)
          << hair.toStdString() << " on the " << label.toStdString() << " over the " << view
          << " ear, from behind it forwards, in pixels of 1 mm:" << heights.str();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Bodies, Hairstyles, testing::ValuesIn(kBodyTypes),
                         [](const auto& info) { return std::string(LabelOf(info.param)); });

}  // namespace
}  // namespace Kivos::Pack
