#pragma once

#include <QEasingCurve>

#include "engine/canvas/item_ref.h"
#include "engine/runtime/frame_loop.h"
#include "platform/task.h"

/// Moving a value of an item from where it is to a target, on the frame loop's clock, whether or not the item is shown.
/// A new tween of the same value of the same item takes over from the old one. The task gives true if the tween
/// reached its target, and false if it was replaced or stopped or its item was destroyed.
namespace Kivos::Engine {

inline constexpr QEasingCurve::Type kDefaultEasing = QEasingCurve::OutQuad;

Task<bool> TweenAnchoredPosition(ItemRef item, QPointF target, Seconds duration, QEasingCurve easing = kDefaultEasing);
Task<bool> TweenScale(ItemRef item, float target, Seconds duration, QEasingCurve easing = kDefaultEasing);
Task<bool> TweenAlpha(ItemRef item, float target, Seconds duration, QEasingCurve easing = kDefaultEasing);
/// Any numeric property, by its QML name, which must be a literal.
Task<bool> TweenProperty(ItemRef item, const char* property, qreal target, Seconds duration,
                         QEasingCurve easing = kDefaultEasing);

/// Stops every tween of the item where it stands.
void StopTweens(ItemRef item);

/// One step of critically damped motion towards `target`, which it never passes. `velocity` is kept between frames.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

}  // namespace Kivos::Engine
