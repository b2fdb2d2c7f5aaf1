#pragma once

#include <map>
#include <optional>
#include <utility>

#include "engine/animation/animation_clip.h"
#include "engine/runtime/game_object.h"

namespace Kivos::Engine {

/// A moment of a clip. The time of a looping clip wraps round; that of any other stops at its end.
struct ClipMoment {
  const AnimationClip* Clip = nullptr;
  double Time = 0;
};

/// Writes clips into the bones and blend shapes below an object, which it finds by name each time.
///
/// What it has moved and the clip at hand does not move goes back to rest, which is where something other than the
/// poser last put it. So a skeleton can be rebuilt or reset under a playing clip.
class Poser {
 public:
  /// Poses `root` at `share` of the way from one moment to another. A moment without a clip is the rest pose.
  void Apply(GameObject& root, ClipMoment from, ClipMoment to, float share);
  void Apply(GameObject& root, ClipMoment moment) { Apply(root, {}, moment, 1); }

 private:
  struct Channel {
    std::optional<glm::vec4> From, To, Written;
    glm::vec4 Rest{0};
  };

  void Sample(ClipMoment moment, std::optional<glm::vec4> Channel::* into);

  std::map<std::pair<QString, TrackProperty>, Channel> channels_;
};

}  // namespace Kivos::Engine
