#pragma once

#include <QByteArray>
#include <vector>

#include "pack/studio/studio.h"

namespace Kivos::Pack {

/// The film that follows a purchase: a present drops, shakes and bursts, and a star rises from it. The star pops just
/// before the fourth second, when the purchase screen shows the item in its place.
class Celebration {
 public:
  static constexpr float kLength = 5.5F;  ///< Seconds.

  /// Takes the studio's figure and backdrop for itself.
  explicit Celebration(Studio& studio);

  QImage FrameAt(float time);

 private:
  /// One piece of confetti and its flight.
  struct Confetto {
    Engine::Transform* Place;
    float Thrown;  // The time.
    glm::vec3 From, Velocity, Axis;
    float Size, Fall;
  };

  void MoveGift(float time);
  static void MoveConfetto(const Confetto& piece, float time);

  Studio& studio_;
  Engine::Transform* box_ = nullptr;
  Engine::Transform* shadow_ = nullptr;
  Engine::Transform* lid_ = nullptr;
  Engine::Transform* star_ = nullptr;
  std::vector<Confetto> confetti_;
};

/// The film as an MP4 file, the same bytes on every run. It needs the program ffmpeg, and throws `Error` without it.
QByteArray CelebrationVideo(Studio& studio);

}  // namespace Kivos::Pack
