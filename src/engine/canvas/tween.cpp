/*
 * Runs each tween as a coroutine that writes an eased value to its item and then waits for the
 * next frame. All tweens go through `Run`, which marks the item with a number of its own. A newer
 * tween overwrites the mark and `StopTweens` removes it; the older coroutine notices when it
 * wakes, and ends. `SmoothDamp` is separate: its caller keeps the state.
 */
#include "engine/canvas/tween.h"

#include <cmath>

#include "engine/runtime/waits.h"

namespace Kivos::Engine {
namespace {

// Each running tween leaves its number in a dynamic property of its item, one property for each value.
constexpr QByteArrayView kMarkPrefix = "tween:";
// A tween ends no later than a timer of its length, however the frame times round.
constexpr double kSlack = 1e-5;

Task<bool> Run(ItemRef item, const char* value, Seconds duration, QEasingCurve easing,
               std::function<void(qreal)> apply) {
  if (!item) throw Error("There is no item to tween");
  // Numbers start at 1, so a removed mark, which reads as 0, matches no tween.
  static quint64 lastNumber = 0;
  const quint64 number = ++lastNumber;
  const QByteArray mark = kMarkPrefix.toByteArray() + value;
  item->setProperty(mark, number);

  // A duration of zero skips the loop and goes straight to the target. The slack absorbs rounding:
  // ten steps of 0.1 add up to 0.9999999999999999, which must count as 1.
  for (double elapsed = 0; elapsed < duration.count() - kSlack;) {
    apply(easing.valueForProgress(elapsed / duration.count()));
    co_await NextFrame();
    // Checked before anything more is written, so that a replaced tween cannot disturb its
    // successor.
    if (item.Read(mark).toULongLong() != number) co_return false;
    elapsed += FrameLoop::Instance().DeltaTime();
  }
  apply(1);
  co_return true;
}

}  // namespace

// The start is read during the call, so a tween that takes over goes on from where the old one had
// got to.
Task<bool> TweenAnchoredPosition(ItemRef item, QPointF target, Seconds duration, QEasingCurve easing) {
  return Run(item, "anchoredPosition", duration, std::move(easing),
             [item, from = item.AnchoredPosition(), target](qreal t) {
               item.SetAnchoredPosition({std::lerp(from.x(), target.x(), t), std::lerp(from.y(), target.y(), t)});
             });
}

// Shares its mark with a `TweenProperty` of `scale`, so either replaces the other.
Task<bool> TweenScale(ItemRef item, float target, Seconds duration, QEasingCurve easing) {
  return TweenProperty(item, "scale", target, duration, std::move(easing));
}

Task<bool> TweenAlpha(ItemRef item, float target, Seconds duration, QEasingCurve easing) {
  return TweenProperty(item, "opacity", target, duration, std::move(easing));
}

Task<bool> TweenProperty(ItemRef item, const char* property, qreal target, Seconds duration, QEasingCurve easing) {
  // The lambda keeps only the pointer to the name and reads it again in later frames.
  return Run(item, property, duration, std::move(easing),
             [=, from = item.Read(property).toReal()](qreal t) { item.Write(property, std::lerp(from, target, t)); });
}

void StopTweens(ItemRef item) {
  if (!item) return;
  for (const QByteArray& name : item->dynamicPropertyNames()) {
    // Setting an invalid value removes a dynamic property. The loop runs over a copy of the names,
    // so removal does not upset it.
    if (name.startsWith(kMarkPrefix)) item->setProperty(name, {});
  }
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  const float omega = 2 / smoothTime;
  const float x = omega * deltaTime;
  // Approximates exp(-x) without calling it: for a smooth time of 0.5 and a step of 0.1, x is 0.4
  // and the decay about 0.670. From 0 towards 10 at rest, the result is about 0.62, with a
  // velocity of about 10.7. `smoothTime` must be above zero.
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float distance = current - target;
  const float step = (velocity + omega * distance) * deltaTime;
  velocity = (velocity - omega * step) * decay;
  const float next = target + (distance + step) * decay;
  // A step that starts below the target and ends above it, or the reverse, has crossed it; the
  // motion then ends on the target, at rest.
  if ((distance < 0) != (next > target)) return next;
  velocity = 0;
  return target;
}

}  // namespace Kivos::Engine
