#pragma once

#include <QString>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec4.hpp>

namespace Kivos::Engine {

/// What a track moves.
enum class TrackProperty { Position, Rotation, Scale, BlendShapeWeight };

/// How a track gets from one key to the next.
enum class Interpolation { Linear, Step, CubicSpline };

/// A rotation as a track holds it, and back. Four zeros stand for no rotation.
inline glm::vec4 AsTrackValue(glm::quat rotation) {
  return {rotation.x, rotation.y, rotation.z, rotation.w};
}
inline glm::quat AsRotation(glm::vec4 value) {
  return glm::normalize(glm::quat(value.w, value.x, value.y, value.z));
}

/// The value `share` of the way between two of a track's. Rotations take the short way round.
glm::vec4 Blend(TrackProperty property, glm::vec4 from, glm::vec4 to, float share);

/// The keys of one property of one bone, or of one blend shape's weight.
struct AnimationTrack {
  QString Target;  ///< The bone's name, or the blend shape's.
  TrackProperty Property = TrackProperty::Rotation;
  Interpolation Mode = Interpolation::Linear;
  std::vector<float> Times;  ///< Seconds, ascending.
  /// One for each time; for a cubic spline three: in-tangent, value, out-tangent. A local position or scale is
  /// (x, y, z, 0), a local rotation the quaternion (x, y, z, w), and a weight (0 to 100, 0, 0, 0).
  std::vector<glm::vec4> Values;

  /// The value at `time`; before the first key and after the last it holds still.
  glm::vec4 Sample(float time) const;
};

/// A movement as plain data. It names what it moves, so it plays on any skeleton with those names.
struct AnimationClip {
  QString Name;
  float Length = 0;  ///< Seconds.
  bool IsLooping = false;
  std::vector<AnimationTrack> Tracks;

  /// Throws `Error` for a track without keys, with keys out of order, or with too few or too many values.
  void Validate() const;
};

}  // namespace Kivos::Engine
