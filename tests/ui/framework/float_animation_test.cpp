/*
 * Steps a float animation by hand and checks its value, its end and its callback, with no clock or
 * window involved.
 */
#include "ui/framework/widgets/float_animation.h"

#include <gtest/gtest.h>

namespace Kivos::UI {
namespace {

TEST(FloatAnimation, RunsToItsEndAndCallsBackOnce) {
  FloatAnimation animation;
  int calls = 0;
  animation.Animate(2, 4, 1, [&] { ++calls; });
  // A quarter of the way from 2 to 4 is 2.5. The next update overshoots the end, so the value must
  // stop at 4, and the one after must not call back again.
  animation.UpdateAnimation(0.25f);
  EXPECT_FLOAT_EQ(animation.AnimatedValue(), 2.5f);
  animation.UpdateAnimation(2);
  animation.UpdateAnimation(2);
  EXPECT_FLOAT_EQ(animation.AnimatedValue(), 4);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(animation.IsRunning());
}

TEST(FloatAnimation, WithNoDurationTheFirstUpdateEndsItAndARestartInTheCallbackIsStopped) {
  for (const float duration : {0.0f, -1.0f}) {
    FloatAnimation animation;
    int calls = 0;
    animation.Animate(0, 1, duration, [&] {
      ++calls;
      // The restart does not survive the callback: the value stays 1 and nothing is running
      // afterwards.
      animation.Animate(1, 0, 1, {});
    });
    animation.UpdateAnimation(0.01f);
    EXPECT_EQ(animation.AnimatedValue(), 1) << duration;
    EXPECT_EQ(calls, 1) << duration;
    EXPECT_FALSE(animation.IsRunning()) << duration;
  }
}

}  // namespace
}  // namespace Kivos::UI
