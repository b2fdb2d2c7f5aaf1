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

/// Close-ups, by face part or subcategory.
const std::map<std::string_view, Shot> kCloseUps = {
    {"nose", {{0.085F, 1.365F, 0.15F}, 0.15F, 30, 0}}, {"eyes", {{0, 1.41F, 0.15F}, 0.26F, 0, 0}},
    {"lips", {{0.02F, 1.325F, 0.15F}, 0.15F, 8, 0}},   {"jaw", {{0, 1.37F, 0.1F}, 0.42F, 0, -2}},
    {"ears", {{0.1F, 1.395F, 0.14F}, 0.2F, -52, 0}},   {"eyebrows", {{0, 1.43F, 0.15F}, 0.28F, 0, 0}},
    {"eyelashes", {{0, 1.42F, 0.15F}, 0.28F, 0, 0}},   {"earrings", {{0.11F, 1.36F, 0.13F}, 0.24F, -48, 0}},
};

bool IsOneOf(std::string_view word, std::initializer_list<std::string_view> words) {
  return std::ranges::count(words, word) > 0;
}

/// A head alone, with the first brows of the pack unless it is to show others.
Look HeadOf(BodyType body, bool withBrows) {
  Look look{.Body = body, .Without = {"body"}};
  const auto brows = std::ranges::find(ListWearables(), "eyebrows", &WearableInfo::Subcategory);
  if (withBrows && brows != ListWearables().end()) look.Wearables.push_back(brows->Id);
  return look;
}

/// The pose that the art is modelled in, but with the arms let down.
void StandStraight(Studio& studio) {
  Engine::AnimationClip straight;
  for (const float side : {1.0F, -1.0F}) {
    const glm::quat lowered = glm::angleAxis(glm::radians(-22 * side), glm::vec3(0, 0, 1));
    const Bone arm = side > 0 ? Bone::LeftUpperArm : Bone::RightUpperArm;
    straight.Tracks.push_back(
        {.Target = Skeleton().at(static_cast<int>(arm)).Name, .Times = {0}, .Values = {Engine::AsTrackValue(lowered)}});
  }
  studio.Pose(straight, 0);
}

QImage Rounded(const QImage& picture) {
  QImage round(picture.size(), QImage::Format_ARGB32_Premultiplied);
  round.fill(Qt::transparent);
  QPainter painter(&round);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(picture);
  painter.drawEllipse(round.rect().marginsRemoved({2, 2, 2, 2}));
  painter.end();
  return round.convertToFormat(QImage::Format_RGBA8888);
}

}  // namespace

QImage WearableThumbnail(Studio& studio, const WearableInfo& wearable) {
  const std::string& kind = wearable.Subcategory;
  const auto closeUp = kCloseUps.find(kind);
  const bool onHead = closeUp != kCloseUps.end() || IsOneOf(kind, {"hair", "facialHair", "hat", "glasses", "mask"});
  Look look = HeadOf(kind == "facialHair" ? BodyType::Male : BodyType::Female, onHead && kind != "eyebrows");
  if (!onHead) {
    for (const Part& part : BuildBody(look.Body).Parts) look.Without.push_back(part.Name);
  }
  look.Wearables.push_back(wearable.Id);
  look.Hair = 2;
  studio.Dress(look);
  StandStraight(studio);

  if (closeUp != kCloseUps.end()) return Rounded(studio.Take(closeUp->second, kFaceSize));
  if (IsOneOf(kind, {"shoes", "socks"})) return studio.Take(studio.Fitted(38, 16, 0.07F), kWearableSize);
  if (IsOneOf(kind, {"watch", "bracelet"})) return studio.Take(studio.Fitted(-55, 24, 0.16F), kWearableSize);
  return studio.Take(studio.Fitted(onHead ? 20 : 12, onHead ? 3 : 8, 0.06F), kWearableSize);
}

QImage FaceThumbnail(Studio& studio, const FaceShape& shape, BodyType body) {
  Look look = HeadOf(body, true);
  look.Face = {shape};
  studio.Dress(look);
  StandStraight(studio);
  return Rounded(studio.Take(kCloseUps.at(shape.Part), kFaceSize));
}

QImage MissingThumbnail(Studio& studio) {
  studio.Place(CoatHanger());
  return studio.Take(studio.Fitted(14, 6, 0.14F), kFaceSize);
}

}  // namespace Kivos::Pack
