/*
 * Draws PNG sheets that set the pack's content side by side for a person to look over.
 * WriteContactSheets lists the sheets by name, keeps those asked for and gives each a new studio,
 * so that no look, pose or backdrop passes from one to the next. A drawing function dresses the
 * figure, then poses it if need be, and collects the shots in a Sheet, which lays them out once
 * all are in. Wear and its callers choose clothes by counting through the wearables, so a change
 * to the pack's list can change what is worn.
 */
#include "pack/studio/contact_sheets.h"

#include <QDir>
#include <QPainter>
#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "pack/motion/clips.h"
#include "pack/output/png.h"
#include "pack/studio/celebration.h"
#include "pack/studio/thumbnails.h"
#include "platform/files.h"

namespace Kivos::Pack {
namespace {

using Engine::Color;

constexpr Engine::Backdrop kBackdrop = {Color::FromRgb(0xe4dcf7), Color::FromRgb(0xf6e6ea),
                                        Color::FromRgb(0xffffff, 0.6F)};
constexpr Shot kWholeFigure;
constexpr Shot kPortrait = {{0, 1.41F, 0}, 0.66F, 0, 2};
constexpr QSize kSquare(330, 330);

/// Captioned pictures of one size, in rows.
class Sheet {
 public:
  // `columns` must be at least 1, since Compose divides by it.
  explicit Sheet(int columns) : columns_(columns) {}

  void Add(QImage picture, const std::string& caption) {
    cells_.emplace_back(std::move(picture), QString::fromStdString(caption));
  }

  QImage Compose() const {
    constexpr int kCaption = 22;
    // The first picture sets the cell for all, so those of one sheet should be the same size. An
    // empty sheet makes do with one tiny blank cell, since an image of no size could not be saved.
    const QSize picture = cells_.empty() ? QSize(1, 1) : cells_.front().first.size();
    const QSize cell = picture + QSize(0, kCaption);
    const int count = std::max(static_cast<int>(cells_.size()), 1);
    // Rows are rounded up: 13 pictures in 6 columns need (13 - 1) / 6 + 1 = 3. A sheet with fewer
    // pictures than columns is only as wide as they are.
    QImage sheet(cell.width() * std::min(columns_, count), cell.height() * ((count - 1) / columns_ + 1),
                 QImage::Format_RGB32);
    sheet.fill(0xf3f1f6);
    QPainter painter(&sheet);
    QFont font("Inter");
    font.setPixelSize(12);
    painter.setFont(font);
    for (int i = 0; i < std::ssize(cells_); ++i) {
      // Picture 7 of a sheet with 6 columns lands in column 1 of row 1, both counted from 0.
      const QPoint corner(i % columns_ * cell.width(), i / columns_ * cell.height());
      painter.drawImage(corner, cells_[i].first);
      painter.drawText(QRect(corner + QPoint(0, picture.height()), QSize(cell.width(), kCaption)), Qt::AlignCenter,
                       cells_[i].second);
    }
    return sheet;
  }

 private:
  int columns_;
  std::vector<std::pair<QImage, QString>> cells_;
};

// Works on its own copy, so a shared shot such as kPortrait can be turned without changing it.
Shot Turned(Shot shot, float turn) {
  shot.Turn = turn;
  return shot;
}

/// Adds a wearable of that subcategory, if the pack has any; `pick` counts through them.
void Wear(Look& look, const std::string& subcategory, int pick = 0) {
  std::vector<std::string> ids;
  for (const WearableInfo& info : ListWearables()) {
    if (info.Subcategory == subcategory) ids.push_back(info.Id);
  }
  // The pick wraps round, so 7 among three wearables takes the one at index 1. With none, the look
  // stays as it was.
  if (!ids.empty()) look.Wearables.push_back(ids[pick % ids.size()]);
}

/// A whole outfit, different for each number.
Look Outfit(BodyType body, int number) {
  Look look{.Body = body, .Skin = 2 + 3 * number, .Hair = 1 + 5 * number, .Eyes = 3 * number};
  const bool female = body == BodyType::Female;
  // Even for the female body and odd for the male, so the same number dresses the two differently
  // wherever there are two or more to pick from.
  const int pick = 2 * number + (female ? 0 : 1);
  for (const char* subcategory : {"hair", "shoes"}) Wear(look, subcategory, pick);
  Wear(look, "eyebrows", pick % 3);
  // Every third number is a dress for the female body. Dividing the number by 3 makes 2, 5 and 8
  // take the first, second and third dress; hoodies are stepped through in the same way at 1, 4
  // and 7.
  if (female && number % 3 == 2) {
    Wear(look, "dress", number / 3);
  } else {
    Wear(look, number % 3 == 1 ? "hoodie" : "shirt", number % 3 == 1 ? number / 3 : pick);
    Wear(look, number % 2 == 0 ? "pants" : (female ? "skirt" : "shorts"), pick);
  }
  // Number 0 is left without a jacket or accessory, which gives Frames a plain outfit for showing
  // movement.
  if (number % 3 == 0 && number > 0) Wear(look, "jacket", pick);
  if (number % 4 == 1) Wear(look, female ? "earrings" : "glasses", number / 4);
  if (number % 4 == 2) Wear(look, female ? "eyelashes" : "facialHair", number / 4);
  return look;
}

Sheet Bodies(Studio& studio) {
  // Four columns for four turns, so a row is one body.
  Sheet sheet(4);
  for (const BodyType body : kBodyTypes) {
    Look look{.Body = body};
    for (const char* subcategory : {"eyebrows", "underwearBottom"}) Wear(look, subcategory);
    if (body == BodyType::Female) Wear(look, "underwearTop");
    studio.Dress(look);
    for (const auto& [turn, side] : {std::pair{0.0F, "front"}, {35, "half side"}, {90, "side"}, {180, "back"}}) {
      sheet.Add(studio.Take(Turned(kWholeFigure, turn), {450, 800}), std::string(LabelOf(body)) + ", " + side);
    }
  }
  return sheet;
}

Sheet Faces(Studio& studio) {
  Sheet sheet(6);
  int number = 0;
  for (const FaceShape& shape : ListFaceShapes()) {
    // Each face has just the one shape set, while body and colours change from picture to picture.
    Look look{.Body = kBodyTypes.at(number % 2), .Face = {shape}, .Skin = number, .Hair = number, .Eyes = number};
    Wear(look, "eyebrows");
    studio.Dress(look);
    // Ears and noses are turned by 30 degrees, as their shape hardly shows from straight in front.
    sheet.Add(studio.Take({{0, 1.42F, 0}, 0.48F, shape.Part == "ears" || shape.Part == "nose" ? 30.0F : 0, 0}, kSquare),
              shape.Part + " " + shape.Name);
    ++number;
  }
  return sheet;
}

Sheet Outfits(Studio& studio) {
  Sheet sheet(5);
  for (int i = 0; i < 10; ++i) {
    const BodyType body = kBodyTypes.at(i % 2);
    const auto clips = BuildClips(body);
    // A reference into `clips`, which must therefore live until the shot is taken.
    const Engine::AnimationClip& clip = *clips[(i + 4) % clips.size()];
    studio.Dress(Outfit(body, i));
    // Somewhat before the middle, where a movement is under way. A clip of no length is posed at
    // 0.
    studio.Pose(clip, 0.42F * clip.Length);
    sheet.Add(studio.Take({{0, 0.9F, 0}, 2.05F, i % 2 == 0 ? 12.0F : -12.0F}, {400, 700}), clip.Name.toStdString());
  }
  return sheet;
}

/// Several accessories at once, over the bulkiest clothes and in motion.
Sheet Accessories(Studio& studio) {
  Sheet sheet(6);
  for (int i = 0; i < 6; ++i) {
    // The hair made for hats is put on by name, and "hair" is left out of the list below, so that
    // no full hairstyle pokes through the hat.
    Look look{.Body = kBodyTypes.at(i % 2), .Wearables = {kHairUnderHats}, .Skin = 2 * i, .Hair = i, .Eyes = i};
    for (const char* subcategory : {"eyebrows", "hat", "bag", "earrings", "shirt", "jacket", "pants", "socks"}) {
      Wear(look, subcategory, i);
    }
    Wear(look, "shoes", i + 2);
    if (look.Body == BodyType::Male) Wear(look, "facialHair", i / 2);
    // A mask for numbers 1 and 5 and glasses for the rest, so the two are never worn together.
    Wear(look, i % 4 == 1 ? "mask" : "glasses", i / 2);
    Wear(look, i % 2 == 0 ? "bracelet" : "watch", i / 2);
    const auto clips = BuildClips(look.Body);
    const Engine::AnimationClip& clip = *clips[(i + 3) % clips.size()];
    studio.Dress(look);
    studio.Pose(clip, 0.42F * clip.Length);
    for (const float turn : {15.0F, 150.0F}) {
      sheet.Add(studio.Take({{0, 0.98F, 0}, 2.15F, turn}, {330, 600}), clip.Name.toStdString());
    }
  }
  return sheet;
}

/// The wearable with plain clothes around it, but none over it.
Look Showing(const WearableInfo& info, BodyType body) {
  const std::string& kind = info.Subcategory;
  Look look{.Body = body, .Wearables = {info.Id}, .Hair = 2};
  // Leaves out a basic of the same kind as the wearable on show, so that a shirt, say, is not worn
  // over another shirt.
  const auto add = [&](const char* basic, bool wanted, int pick = 0) {
    if (wanted && basic != kind) Wear(look, basic, pick);
  };
  const bool female = body == BodyType::Female;
  const bool undressed = kind.starts_with("underwear");
  add("eyebrows", true);
  add("hair", kind != "hat", female ? 4 : 1);
  if (kind == "hat") look.Wearables.emplace_back(kHairUnderHats);
  add("underwearTop", undressed && female);
  add("underwearBottom", undressed);
  // An open jacket gets a shirt beneath it, but a closed top is shown without one. Trousers and
  // other things of layer 0 get one too.
  add("shirt", !undressed && kind != "dress" && (info.Layer == 0 || !info.Closed));
  add("shorts", !undressed && kind != "dress" && info.Slot != "legs");
  add("shoes", !undressed && kind != "socks");
  return look;
}

/// Each wearable of a subcategory on both bodies, from in front and from behind.
Sheet Worn(Studio& studio, const std::string& subcategory) {
  const std::set<std::string> onHead = {"hair", "facialHair", "eyebrows", "eyelashes",
                                        "hat",  "glasses",    "mask",     "earrings"};
  const std::set<std::string> onFeet = {"shoes", "socks"};
  Shot shot = kWholeFigure;
  if (onHead.contains(subcategory)) shot = kPortrait;
  // Comes after the test for the head, since a hat is in that set too and needs a higher, wider
  // shot than the portrait.
  if (subcategory == "hat") shot = {{0, 1.5F, 0}, 0.72F, 0, 2};
  if (onFeet.contains(subcategory)) shot = {{0, 0.2F, 0}, 0.62F, 0, 12};
  // The close shots, 0.62 to 0.72 high, are square; a taller one gets an upright picture.
  const QSize size = shot.Height < 1 ? kSquare : QSize(330, 560);

  // A wearable takes three pictures, one from the front on each body and one from behind on the
  // male, so a row holds two wearables.
  Sheet sheet(6);
  for (const WearableInfo& info : ListWearables()) {
    if (info.Subcategory != subcategory) continue;
    for (const BodyType body : kBodyTypes) {
      studio.Dress(Showing(info, body));
      sheet.Add(studio.Take(Turned(shot, body == BodyType::Female ? 18 : -30), size), info.Id);
      if (body == BodyType::Male) sheet.Add(studio.Take(Turned(shot, 145), size), info.Title);
    }
  }
  return sheet;
}

Sheet Frames(Studio& studio, std::size_t clipNumber) {
  constexpr int kFrames = 8;
  Sheet sheet(kFrames);
  for (const BodyType body : kBodyTypes) {
    // The number was counted in the female body's list by WriteContactSheets, so both bodies'
    // lists must have the same clips in the same order.
    const std::shared_ptr<const Engine::AnimationClip> clip = BuildClips(body).at(clipNumber);
    studio.Dress(Outfit(body, 0));
    for (int frame = 0; frame < kFrames; ++frame) {
      // A pose has one frame, so it is walked round instead.
      const float share = static_cast<float>(frame) / kFrames;
      // Eighths of the length, stopping at seven: a clip of 2 s is shown at 0, 0.25 and so on to
      // 1.75. The end is left out, since in a loop it would repeat the first picture.
      studio.Pose(*clip, share * clip->Length);
      // With no length, each picture turns the figure 45 degrees further.
      const float turn = clip->Length == 0 ? 360 * share : (body == BodyType::Female ? 0.0F : -35.0F);
      sheet.Add(studio.Take({{0, 0.92F, 0}, 2.1F, turn}, {250, 420}),
                QString("%1 s").arg(share * clip->Length, 0, 'f', 2).toStdString());
    }
  }
  return sheet;
}

/// Each top of the inner layer or the outer ones, or each dress, at the frames that stretch it furthest: from in front
/// and from the side, on both bodies. A row is one top, in its first colourway.
Sheet Stretched(Studio& studio, bool outer) {
  constexpr std::array kSides = {std::pair{0.0F, "front"}, std::pair{90.0F, "side"}};
  // Two bodies, two sides and two stretching frames fill the 8 columns; another number of frames
  // would break the rule of one top to a row.
  Sheet sheet(8);
  for (const WearableInfo& info : ListWearables()) {
    const bool top = info.Layer > 0 || info.Subcategory == "dress";
    // Layer 1 and the dresses up to it go on the inner sheet, and higher layers on the outer one.
    // The ending picks one colourway, as the others have the same shape.
    if (!top || (info.Layer > 1) != outer || !info.Id.ends_with("_skin0000")) continue;
    for (const BodyType body : kBodyTypes) {
      studio.Dress(Showing(info, body));
      for (const Frame& frame : StretchingFrames(body)) {
        studio.Pose(*frame.Clip, frame.Time);
        for (const auto& [turn, side] : kSides) {
          const QString caption =
              QString("%1, %2 %3 s, %4").arg(LabelOf(body), frame.Clip->Name).arg(frame.Time, 0, 'f', 2).arg(side);
          sheet.Add(studio.Take({{0, 1.3F, 0}, 1.2F, turn, 2}, {330, 360}),
                    (body == BodyType::Female ? info.Title + ": " : "") + caption.toStdString());
        }
      }
    }
  }
  return sheet;
}

Sheet Thumbnails(Studio& studio) {
  // Replaces the backdrop set by WriteContactSheets with one that is wholly transparent.
  studio.SetBackdrop(Engine::Backdrop::Plain({1, 1, 1, 0}), false);
  Sheet sheet(13);
  const auto add = [&sheet](const QImage& picture, const std::string& caption) {
    sheet.Add(picture.scaled(150, 150, Qt::KeepAspectRatio, Qt::SmoothTransformation), caption);
  };
  for (const WearableInfo& info : ListWearables()) add(WearableThumbnail(studio, info), info.Title);
  for (const FaceShape& shape : ListFaceShapes()) add(FaceThumbnail(studio, shape, BodyType::Female), shape.Title);
  add(MissingThumbnail(studio), "missing");
  return sheet;
}

Sheet Video(Studio& studio) {
  Sheet sheet(8);
  Celebration celebration(studio);
  for (int frame = 0; frame < 16; ++frame) {
    // Divides by 15, not 16, so that the last of the 16 pictures falls on the very end, 5.5 s.
    // They are about 0.37 s apart.
    const float time = Celebration::kLength * static_cast<float>(frame) / 15;
    sheet.Add(celebration.FrameAt(time).scaledToWidth(240, Qt::SmoothTransformation),
              QString("%1 s").arg(time, 0, 'f', 2).toStdString());
  }
  return sheet;
}

}  // namespace

// An empty `only` draws every sheet. Otherwise a sheet is kept if its name contains any of the
// words, so "stretched" draws two sheets and "worn-" one for each subcategory.
void WriteContactSheets(const QString& directory, const QStringList& only) {
  std::map<QString, std::function<Sheet(Studio&)>> sheets = {
      {"accessories", Accessories},
      {"bodies", Bodies},
      {"faces", Faces},
      {"outfits", Outfits},
      {"thumbnails", Thumbnails},
      {"video", Video},
      {"stretched-tops", [](Studio& studio) { return Stretched(studio, false); }},
      {"stretched-outerwear", [](Studio& studio) { return Stretched(studio, true); }}};
  for (const WearableInfo& info : ListWearables()) {
    // Wearables of one subcategory write to the same key, which leaves one sheet for them all. The
    // function runs after this loop and holds a reference to `info`, so it relies on ListWearables
    // giving a list that outlives the loop.
    sheets["worn-" + QString::fromStdString(info.Subcategory)] = [&info](Studio& studio) {
      return Worn(studio, info.Subcategory);
    };
  }
  const auto clips = BuildClips(BodyType::Female);
  for (std::size_t i = 0; i < clips.size(); ++i) {
    // Keeps the number and not the clip, because Frames looks up the clip anew for each body.
    sheets["clip-" + clips[i]->Name] = [i](Studio& studio) { return Frames(studio, i); };
  }

  std::erase_if(sheets, [&only](const auto& sheet) {
    return !only.isEmpty() &&
           std::ranges::none_of(only, [&sheet](const QString& word) { return sheet.first.contains(word); });
  });
  // Thrown before anything is drawn, so a mistyped name costs no time and writes no file.
  if (sheets.empty()) throw Error("No contact sheet is named " + only.join(" or "));
  for (const auto& [name, draw] : sheets) {
    Studio studio;
    studio.SetBackdrop(kBackdrop, true);
    Platform::WriteFile(QDir(directory).filePath("pack-" + name + ".png"), EncodePng(draw(studio).Compose()));
  }
}

}  // namespace Kivos::Pack
