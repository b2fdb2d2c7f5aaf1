/*
 * Samples animation tracks between, on and beyond their keys in each interpolation mode, and
 * checks that rotations blend along the shorter arc.
 */
#include "engine/animation/animation_clip.h"

#include <gtest/gtest.h>

namespace Kivos::Engine {
namespace {

TEST(AnimationTrackTest, SamplesBetweenAndBeyondItsKeys) {
  const auto x = [](float value) { return glm::vec4(value, 0, 0, 0); };
  const std::vector<glm::vec4> plain = {x(10), x(20)};
  // A cubic key takes three values: incoming tangent, value, outgoing tangent. The 99s are the
  // outer tangents, which no sample may use. At time 2, halfway through a span of 2, the result is
  // (10 + 20) / 2 + 2 * (4 + 4) / 8 = 17.
  const std::vector<glm::vec4> spline = {x(99), x(10), x(4), x(-4), x(20), x(99)};
  const struct {
    Interpolation Mode;
    float Time, Value;
  } cases[] = {
      {Interpolation::Linear, 0, 10},      {Interpolation::Linear, 1.5F, 12.5F}, {Interpolation::Linear, 9, 20},
      {Interpolation::Step, 2.9F, 10},     {Interpolation::Step, 3, 20},         {Interpolation::CubicSpline, 0, 10},
      {Interpolation::CubicSpline, 2, 17}, {Interpolation::CubicSpline, 9, 20},
  };
  for (const auto& [mode, time, value] : cases) {
    const AnimationTrack track{
        "", TrackProperty::Position, mode, {1, 3}, mode == Interpolation::CubicSpline ? spline : plain};
    EXPECT_FLOAT_EQ(track.Sample(time).x, value) << static_cast<int>(mode) << " at " << time;
  }
}

TEST(AnimationTrackTest, RotationsTakeTheShortWayRound) {
  const auto turn = [](float degrees) {
    return AsTrackValue(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
  };
  // The two turns lie 20 degrees apart across 180, so halfway the x axis points to -1. The long
  // way round would pass 0 and give +1.
  const AnimationTrack track{.Times = {0, 1}, .Values = {turn(170), turn(-170)}};
  EXPECT_NEAR((AsRotation(track.Sample(0.5F)) * glm::vec3(1, 0, 0)).x, -1, 1e-5);
}

}  // namespace
}  // namespace Kivos::Engine
