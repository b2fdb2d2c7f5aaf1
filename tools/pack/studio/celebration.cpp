/*
 * Renders the film one still at a time and has ffmpeg encode the stills. The constructor places
 * all the objects once and settles each piece of confetti's flight; FrameAt then works out every
 * position, turn and size from the time alone, so frames can be asked for in any order.
 * CelebrationVideo sends the raw frames through a pipe and reads the finished file back.
 */
#include "pack/studio/celebration.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <array>
#include <cmath>

#include "engine/render/stage.h"
#include "pack/motion/timing.h"
#include "pack/studio/props.h"
#include "platform/error.h"
#include "platform/files.h"

namespace Kivos::Pack {
namespace {

using Engine::Color;
using glm::vec3;

// Both sides must be even, since yuv420p stores colour at half the width and height.
constexpr QSize kSize(540, 1170);
constexpr int kFramesPerSecond = 30;
constexpr Shot kShot = {{0, 0.5F, 0}, 3.4F, 0, 12};
constexpr vec3 kStarPlace(0, 0.8F, 0);
// Seconds from the start, as are kBurst and kPop. The shakes at 0.95 and 1.4 and the box's leaving
// from 2.75 to 3.4 are written out in MoveGift, so they do not follow a change here.
constexpr float kLanding = 0.45F;
constexpr float kBurst = 2.1F;
constexpr float kPop = 3.88F;
constexpr int kConfettiPerBurst = 70;
constexpr std::array<std::uint32_t, 6> kConfettiColors = {0x6a4cff, 0xffc93d, 0xff6b9d, 0x3fd0a4, 0x52b0ff, 0xff9457};

/// A wobble that begins at `from` and dies away.
float Wobble(float time, float from, float period, float damping) {
  // A damping of 6 leaves about a twentieth of the swing after half a second.
  return time < from ? 0 : Sway(time, period, from) * std::exp(-damping * (time - from));
}

glm::quat Turned(float yaw, float roll) {
  // The yaw acts first and the roll second, so the lean stays in the plane of the picture however
  // far the object has turned.
  return glm::angleAxis(glm::radians(roll), vec3(0, 0, 1)) * glm::angleAxis(glm::radians(yaw), vec3(0, 1, 0));
}

/// Nothing is ever of no size at all, which would leave it without normals.
void Resize(Engine::Transform& place, vec3 scale) {
  // Set on every call, so that an object hidden at one time comes back at another.
  place.Object().SetActive(scale.x > 0.01F);
  place.SetLocalScale(scale);
}

}  // namespace

Celebration::Celebration(Studio& studio) : studio_(studio) {
  Engine::Model model{.Nodes = {GiftBox(), GiftLid(), GoldStar()}};
  // Four pieces in a row share a colour: 0 to 3 take the first, 4 to 7 the second, and 24 begins
  // again. `Pack::` is needed because plain `Confetto` means the struct inside this class.
  for (int i = 0; i < 2 * kConfettiPerBurst; ++i)
    model.Nodes.push_back(Pack::Confetto(i, kConfettiColors.at(i / 4 % kConfettiColors.size())));
  Engine::GameObject& figure = studio.Place(model);
  // Taken before the shadow joins the figure, so the indices follow the model's nodes: box, lid,
  // star, then confetti from 3 on.
  const std::vector<Engine::GameObject*> objects = figure.Children();
  shadow_ = &Engine::CreateGroundShadow(&figure, 0.85F).Transform();
  studio.SetBackdrop({Color::FromRgb(0xd9ceff), Color::FromRgb(0xffdce9), Color::FromRgb(0xffffff, 0.9F)}, false);
  box_ = &objects[0]->Transform();
  lid_ = &objects[1]->Transform();
  star_ = &objects[2]->Transform();

  // The fixed seed gives the same flights on every run. One more draw, or a change in their order,
  // alters all the pieces after it.
  QRandomGenerator random(7);
  const auto between = [&random](float low, float high) {
    return std::lerp(low, high, static_cast<float>(random.generateDouble()));
  };
  for (int i = 0; i < 2 * kConfettiPerBurst; ++i) {
    // The box throws its share up like a fountain; the star throws its own in a ring, clear of the item.
    const bool fromBox = i < kConfettiPerBurst;
    // Measured from straight up, so 0 rises, 90 flies level and 100 starts slightly downwards.
    const float angle = glm::radians(fromBox ? between(-32, 32) : between(-100, 100));
    const float speed = fromBox ? between(3, 8) : between(3.2F, 6.2F);
    const float narrow = fromBox ? 1 : 0.58F;
    // Braces keep the draws in the order written; vec3 with parentheses would leave the order of
    // its arguments to the compiler.
    confetti_.push_back({.Place = &objects[3 + i]->Transform(),
                         .Thrown = (fromBox ? kBurst : kPop) + between(0, 0.08F),
                         .From = fromBox ? vec3(0, 0.4F, 0) : kStarPlace,
                         .Velocity = {narrow * speed * std::sin(angle), speed * std::cos(angle), between(-1, 1)},
                         .Axis = glm::normalize(vec3{between(-1, 1), between(-1, 1), between(0.4F, 1)}),
                         .Size = between(0.045F, 0.085F),
                         .Fall = fromBox ? between(1.1F, 1.9F) : between(0.12F, 0.3F)});
  }
}

void Celebration::MoveGift(float time) {
  const float falling = std::max(1 - time / kLanding, 0.0F);
  // Presses the box down between 1.78 and 2.06 and lets go by 2.14, around the burst at 2.1.
  const float crouch = Ease(time, kBurst - 0.32F, kBurst - 0.04F) - Ease(time, kBurst - 0.05F, kBurst + 0.04F);
  const float squash = 0.3F * Wobble(time, kLanding, 0.36F, 6) + 0.22F * crouch - 0.24F * Wobble(time, kBurst, 0.4F, 6);
  const float shake = 8 * Wobble(time, 0.95F, 0.2F, 5) + 15 * Wobble(time, 1.4F, 0.18F, 5);
  const float leaving = Ease(time, 2.75F, 3.4F);
  // What the height loses, each side gains by half: a squash of 0.3 makes the box 0.7 tall and
  // 1.15 wide.
  const vec3 scale(1 + squash / 2, 1 - squash, 1 + squash / 2);
  // Falls faster and faster, as under gravity: 2.5 up at the start, 1.875 at half the time and 0
  // on landing. The second term lifts the box a little as it tilts.
  const vec3 foot(0, 2.5F * falling * (2 - falling) + 0.005F * std::abs(shake), 0);
  const glm::quat turn = Turned(32 - 50 * falling + 90 * leaving, shake);
  box_->SetLocalPosition(foot);
  box_->SetLocalRotation(turn);
  Resize(*box_, scale * (1 - leaving));
  // Grows as the box comes down and shrinks away with it.
  Resize(*shadow_, vec3(scale.x * (1 - falling) * (1 - leaving)));

  // Zero until the burst, which keeps the lid seated on the box and turning with it.
  const float flying = std::max(time - kBurst, 0.0F);
  // Uses the squashed height and the box's turn, so the lid neither sinks in nor floats while the
  // box wobbles.
  const vec3 seat = turn * vec3(0, 0.42F * scale.y + 0.004F * std::abs(shake), 0);
  lid_->SetLocalPosition(foot + seat + flying * vec3(1.1F, 5.2F - 1.2F * flying, 0));
  lid_->SetLocalRotation(Turned(260 * flying, -150 * flying) * turn);
  Resize(*lid_, flying < 0.8F ? scale : vec3(0));

  const float risen = Settle(time, kBurst, kBurst + 0.8F);
  const float swell = 1 - 0.16F * Ease(time, kPop - 0.5F, kPop - 0.2F) + 0.6F * Ease(time, kPop - 0.2F, kPop);
  // Waits inside the box, hidden because `risen` also scales it, then climbs to 1.05 and sinks to
  // 0.8 as the box leaves.
  star_->SetLocalPosition(glm::mix(vec3(0, 0.25F, 0), kStarPlace + vec3(0, 0.25F * (1 - leaving), 0), risen));
  star_->SetLocalRotation(Turned(720 * Ease(time, kBurst - 0.7F, kPop - 0.3F), 7 * Sway(time, 1.1F)));
  Resize(*star_, vec3(1.25F * risen * swell * (1 - Ease(time, kPop - 0.03F, kPop + 0.1F))));
}

void Celebration::MoveConfetto(const Confetto& piece, float time) {
  constexpr float kDrag = 3.4F;
  const float age = std::max(time - piece.Thrown, 0.0F);
  // The distance covered for each unit of starting speed under drag. It levels off at 1 / 3.4,
  // about 0.29, so a speed of 8 carries a piece 2.35 at most.
  const float glide = (1 - std::exp(-kDrag * age)) / kDrag;
  const vec3 drift(0.04F * Sway(age, 1.3F, piece.Axis.x), -piece.Fall, 0);
  // `age - glide` starts at nothing and grows ever more evenly, so a piece gathers speed until it
  // sinks at `Fall`.
  piece.Place->SetLocalPosition(piece.From + piece.Velocity * glide + vec3(drift.x, drift.y * (age - glide), 0));
  piece.Place->SetLocalRotation(glm::angleAxis(3 * age + 14 * glide, piece.Axis));
  // The box's confetti are gone before the end, so that none is left hanging over the title or the button.
  const float gone = piece.Thrown < kPop ? Ease(age, 1.9F, 2.5F) : 0;
  Resize(*piece.Place, vec3(piece.Size * (Ease(age, 0, 0.1F) - gone)));
}

QImage Celebration::FrameAt(float time) {
  MoveGift(time);
  for (const Confetto& piece : confetti_) MoveConfetto(piece, time);
  return studio_.Take(kShot, kSize);
}

QByteArray CelebrationVideo(Studio& studio) {
  // Deleted with all it holds on return, so the film is read into memory first. The encoder gets a
  // real file because MP4 needs an output it can go back in.
  const QTemporaryDir folder;
  const QString path = folder.filePath("celebration.mp4");
  // One thread and no version marks: that is what makes the bytes the same each time.
  const QString options = QString(
                              "-v error -f rawvideo -pix_fmt rgba -s %1x%2 -r %3 -i - "
                              "-vf scale=out_color_matrix=bt709:flags=bitexact+accurate_rnd,format=yuv420p "
                              "-colorspace bt709 -c:v libx264 -preset veryfast -crf 19 -threads 1 "
                              "-fflags +bitexact -flags:v +bitexact -movflags +faststart")
                              .arg(kSize.width())
                              .arg(kSize.height())
                              .arg(kFramesPerSecond);
  QProcess encoder;
  // The path is added after the split, so that spaces in it do not break it into several
  // arguments.
  encoder.start("ffmpeg", options.split(' ') << path);
  if (!encoder.waitForStarted(-1)) throw Error("The video needs the program ffmpeg: " + encoder.errorString());

  Celebration celebration(studio);
  // 5.5 seconds at 30 frames make 165, the last of them at 5.47 s.
  const auto frames = static_cast<int>(Celebration::kLength * kFramesPerSecond);
  // Stops early if the encoder quits; the check of its exit code below then reports why.
  for (int frame = 0; frame < frames && encoder.state() == QProcess::Running; ++frame) {
    const QImage picture = celebration.FrameAt(static_cast<float>(frame) / kFramesPerSecond);
    // The bytes go out as they lie in memory, so the picture must be RGBA with 8 bits a channel,
    // as the options say.
    encoder.write(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes());
    // Waits until the frame has gone, so that at most one, about 2.5 MB, is queued and not the
    // whole film.
    while (encoder.bytesToWrite() > 0 && encoder.waitForBytesWritten(-1)) {
    }
  }
  // Tells ffmpeg that no more frames will come; without it the wait below would never end.
  encoder.closeWriteChannel();
  encoder.waitForFinished(-1);
  if (encoder.exitStatus() != QProcess::NormalExit || encoder.exitCode() != 0) {
    throw Error("The video could not be encoded: " + QString::fromUtf8(encoder.readAllStandardError()).trimmed());
  }
  return Platform::ReadFile(path);
}

}  // namespace Kivos::Pack
