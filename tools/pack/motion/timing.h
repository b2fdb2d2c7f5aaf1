#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

// Curves of time, in seconds, from which movements are put together.
namespace Kivos::Pack {

/// From 0 at `from` to 1 at `to`, starting and stopping gently.
inline float Ease(float time, float from, float to) {
  const float x = std::clamp((time - from) / (to - from), 0.0F, 1.0F);
  return x * x * x * (x * (6 * x - 15) + 10);
}

/// As `Ease`, for something with weight: it gets there early, goes a little too far and settles.
inline float Settle(float time, float from, float to) {
  const float length = to - from;
  return 1.09F * Ease(time, from, from + 0.7F * length) - 0.09F * Ease(time, from + 0.5F * length, to + 0.3F * length);
}

/// Rises to 1 between the first two times, and falls back to 0 between the last two.
inline float Hold(float time, float rise, float risen, float fall, float fallen) {
  return Settle(time, rise, risen) - Ease(time, fall, fallen);
}

/// Swings between -1 and 1, rising through 0 at `lag`.
inline float Sway(float time, float period, float lag = 0) {
  return std::sin(2 * std::numbers::pi_v<float> * (time - lag) / period);
}

/// Lids drop quickly and open more slowly. They are shut at `at`.
inline float BlinkAt(float time, float at) {
  return Ease(time, at - 0.1F, at) - Ease(time, at + 0.02F, at + 0.2F);
}

}  // namespace Kivos::Pack
