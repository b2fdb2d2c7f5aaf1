/*
 * Works out the value of an animation track at a given time and checks the data of a clip. Sample
 * does no checks of its own: it relies on what Validate demands, such as at least one key and the
 * right number of values.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/error.h"

namespace Kivos::Engine {

glm::vec4 Blend(TrackProperty property, glm::vec4 from, glm::vec4 to, float share) {
  if (property != TrackProperty::Rotation) return glm::mix(from, to, share);
  return AsTrackValue(glm::slerp(AsRotation(from), AsRotation(to), share));
}

glm::vec4 AnimationTrack::Sample(float time) const {
  const bool cubic = Mode == Interpolation::CubicSpline;
  // A cubic key fills three places with its value in the middle, so key 2 has its value at index
  // 7.
  const auto valueAt = [&](std::size_t key) { return Values[cubic ? 3 * key + 1 : key]; };
  // The first key later than `time`. With keys at 0, 1 and 2, time 1 gives index 2, so the key at
  // 1 is the last one passed. If two keys share a time, the later one counts, and the span below
  // stays above zero.
  const auto next = static_cast<std::size_t>(std::ranges::upper_bound(Times, time) - Times.begin());
  if (next == 0) return valueAt(0);
  const std::size_t last = next - 1;
  if (next == Times.size() || Mode == Interpolation::Step) return valueAt(last);

  const float span = Times[next] - Times[last];
  const float t = (time - Times[last]) / span;
  if (!cubic) return Blend(Property, valueAt(last), valueAt(next), t);

  // The tangents are changes per second, so they are scaled to the length of this span.
  const glm::vec4 leaving = Values[3 * last + 2] * span;
  const glm::vec4 arriving = Values[3 * next] * span;
  // A cubic Hermite curve. Halfway, at t = 0.5, it is the middle of the two values plus an eighth
  // of `leaving - arriving`.
  const glm::vec4 value =
      glm::mix(valueAt(last), valueAt(next), t * t * (3 - 2 * t)) + t * (1 - t) * ((1 - t) * leaving - t * arriving);
  // The sum is not of unit length in general, so a rotation is normalized.
  return Property == TrackProperty::Rotation ? AsTrackValue(AsRotation(value)) : value;
}

void AnimationClip::Validate() const {
  const auto require = [this](bool holds, const char* fault) {
    if (!holds) throw Error(QString("The clip \"%1\" has %2.").arg(Name, fault));
  };
  const auto isTime = [](float time) { return std::isfinite(time) && time >= 0; };
  // One infinite or NaN component spoils the sum of squares. So does a finite one whose square
  // overflows a float.
  const auto isFinite = [](glm::vec4 value) { return std::isfinite(glm::dot(value, value)); };

  require(isTime(Length), "no proper length");
  for (const AnimationTrack& track : Tracks) {
    const std::size_t valuesPerKey = track.Mode == Interpolation::CubicSpline ? 3 : 1;
    require(!track.Times.empty(), "a track without keys");
    // Equal times pass, which lets a track jump.
    require(std::ranges::all_of(track.Times, isTime) && std::ranges::is_sorted(track.Times), "keys out of order");
    require(track.Values.size() == valuesPerKey * track.Times.size(), "a different number of keys and values");
    require(std::ranges::all_of(track.Values, isFinite), "a number that is not finite");
  }
}

}  // namespace Kivos::Engine
