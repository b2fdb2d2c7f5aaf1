/*
 * Turns a wearable, a face shape or the lack of a picture into a thumbnail, using a studio that
 * the caller lends. The first two assemble a Look, dress the studio in it and straighten the
 * figure; the third places a prop. The view is then either a fixed close-up, cut to a disc, or a
 * shot fitted around whatever is visible. StandStraight has to follow Dress, which sets the idle
 * pose, and come before Fitted, which measures the pose.
 */
#include "pack/studio/thumbnails.h"

#include <QPainter>
#include <algorithm>
#include <map>
#include <string_view>

#include "pack/art/skeleton.h"
#include "pack/studio/props.h"

namespace Kivos::Pack {
namespace {

constexpr QSize kWearableSize(512, 512);  // The store shows these large.
constexpr QSize kFaceSize(256, 256);
constexpr char kShortHair[] = "hair-0056-tikTok_skin0000";

/// Close-ups, by face part or subcategory.
const std::map<std::string_view, Shot> kCloseUps = {
    {"nose", {{0.16F, 1.378F, 0.05F}, 0.18F, 78, 0}}, {"eyes", {{0, 1.4F, 0.15F}, 0.27F, 0, 0}},
    {"lips", {{0, 1.322F, 0.15F}, 0.135F, 0, -4}},    {"jaw", {{0, 1.4F, 0.1F}, 0.44F, 0, -2}},
    {"ears", {{0.06F, 1.4F, 0.1F}, 0.35F, -32, 0}},   {"eyebrows", {{0, 1.43F, 0.15F}, 0.27F, 0, 0}},
    {"eyelashes", {{0, 1.41F, 0.15F}, 0.27F, 0, 0}},  {"earrings", {{0.135F, 1.355F, 0.1F}, 0.18F, -36, 0}},
};

bool IsOneOf(std::string_view word, std::initializer_list<std::string_view> words) {
  return std::ranges::count(words, word) > 0;
}

/// A bare figure, with the first brows of the pack unless it is to show others.
Look Bare(BodyType body, bool withBrows) {
  Look look{.Body = body};
  const auto brows = std::ranges::find(ListWearables(), "eyebrows", &WearableInfo::Subcategory);
  // The iterator is compared with the end from another call, so ListWearables has to give the same
  // list each time. If the pack has no brows, the figure goes without.
  if (withBrows && brows != ListWearables().end()) look.Wearables.push_back(brows->Id);
  return look;
}

/// The pose that the art is modelled in, but with the arms let down and the feet side by side.
void StandStraight(Studio& studio) {
  Engine::AnimationClip straight;
  const auto turn = [&straight](Bone bone, float degrees) {
    const glm::vec4 rotation = Engine::AsTrackValue(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
    straight.Tracks.push_back(
        {.Target = Skeleton().at(static_cast<int>(bone)).Name, .Times = {0}, .Values = {rotation}});
  };
  // Only the left side is listed. The right turns by the opposite angle about the same axis, so
  // the arms get -24 and 24 degrees.
  for (const auto& [bone, degrees] : {std::pair{Bone::LeftUpperArm, -24.0F}, {Bone::LeftUpperLeg, -1.0F}}) {
    turn(bone, degrees);
    turn(RightOf(bone), -degrees);
  }
  studio.Pose(straight, 0);
}

QImage Rounded(const QImage& picture) {
  QImage round(picture.size(), QImage::Format_ARGB32_Premultiplied);
  round.fill(Qt::transparent);
  QPainter painter(&round);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  // The plain disc goes first and shows wherever the picture is transparent. Filling with a
  // picture brush, rather than clipping, gives the rim smooth edges, and the 2 pixel margin leaves
  // room for them.
  for (const QBrush& brush : {QBrush(QColor(0xe6dfff)), QBrush(picture)}) {
    painter.setBrush(brush);
    painter.drawEllipse(round.rect().marginsRemoved({2, 2, 2, 2}));
  }
  painter.end();
  return round.convertToFormat(QImage::Format_RGBA8888);
}

}  // namespace

QImage WearableThumbnail(Studio& studio, const WearableInfo& wearable) {
  const std::string& kind = wearable.Subcategory;
  const auto closeUp = kCloseUps.find(kind);
  // Whatever has a close-up sits on the head too, so only the rest needs listing.
  const bool onHead = closeUp != kCloseUps.end() || IsOneOf(kind, {"hair", "facialHair", "hat", "glasses", "mask"});
  Look look = Bare(IsOneOf(kind, {"facialHair", "jacket", "hoodie"}) ? BodyType::Male : BodyType::Female,
                   onHead && kind != "eyebrows");
  for (const Part& part : BuildBody(look.Body).Parts) {
    // Off the head, every body part goes and just the garment is left. On the head, the body goes
    // only when the shot is fitted, as it would otherwise count in the fit; a fixed close-up keeps
    // it.
    if (!onHead || (part.Name == "body" && closeUp == kCloseUps.end())) look.Without.push_back(part.Name);
  }
  look.Wearables.push_back(wearable.Id);
  if (kind == "hat") look.Wearables.emplace_back(kHairUnderHats);
  // These would otherwise be shown on a bald head.
  if (IsOneOf(kind, {"facialHair", "glasses", "mask"})) look.Wearables.emplace_back(kShortHair);
  look.Hair = 2;
  studio.Dress(look);
  StandStraight(studio);

  if (closeUp != kCloseUps.end()) return Rounded(studio.Take(closeUp->second, kWearableSize));
  if (IsOneOf(kind, {"shoes", "socks"})) return studio.Take(studio.Fitted(52, 18, 0.06F), kWearableSize);
  if (IsOneOf(kind, {"watch", "bracelet"}))
    return studio.Take(studio.Fitted(-66, kind == "watch" ? 20 : 42, 0.16F), kWearableSize);
  // Seen straight from the front, the target's z is the middle of the bag's depth. The camera is
  // on the positive side, so a bag centred at -0.12 hangs behind the figure and is turned by 160
  // degrees, while one at 0.1 falls through to the general view.
  if (kind == "bag" && studio.Fitted(0, 0, 0).Target.z < -0.02F) {
    return studio.Take(studio.Fitted(160, 10, 0.06F), kWearableSize);  // It is worn on the back.
  }
  if (kind == "hair") return studio.Take(studio.Fitted(38, 3, 0.06F), kWearableSize);
  // Things on the head are turned further and seen from almost level; the rest is seen from
  // slightly higher.
  return studio.Take(studio.Fitted(onHead ? 26 : 12, onHead ? 3 : 8, 0.06F), kWearableSize);
}

QImage FaceThumbnail(Studio& studio, const FaceShape& shape, BodyType body) {
  Look look = Bare(body, true);
  look.Face = {shape};
  studio.Dress(look);
  StandStraight(studio);
  // The same part name picks the blend shape and the close-up. A part without an entry in the
  // table makes `at` throw.
  return Rounded(studio.Take(kCloseUps.at(shape.Part), kFaceSize));
}

QImage MissingThumbnail(Studio& studio) {
  // Place instead of Dress, as a hanger has no body to build, paint or pose.
  studio.Place(CoatHanger());
  return studio.Take(studio.Fitted(14, 6, 0.14F), kFaceSize);
}

}  // namespace Kivos::Pack
