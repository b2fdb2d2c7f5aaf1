/*
 * Turns a transition type into tweens of position, scale and alpha, which run side by side and are
 * awaited together. Each run first resets its target, so whatever an earlier transition left
 * behind has no effect on the next. A type that matches no branch starts no tween, and the wait
 * ends at once.
 */
#include "ui/framework/transition_service.h"

#include <optional>

#include "engine/canvas/tween.h"

namespace Kivos::UI {
namespace {

using Engine::ItemRef;
using enum TransitionType;

// The direction in which both elements travel, as a unit vector; empty for types that do not
// slide.
std::optional<QPointF> SlideDirection(TransitionType type) {
  switch (type) {
    case SlideLeft:
      return QPointF(-1, 0);
    case SlideRight:
      return QPointF(1, 0);
    case SlideUp:
      return QPointF(0, 1);
    case SlideDown:
      return QPointF(0, -1);
    default:
      return std::nullopt;
  }
}

void ResetState(ItemRef rect, ItemRef group) {
  if (!rect || !group) throw Error("The target of a transition has nothing to animate");
  // Tweens still running from an earlier transition would overwrite the values set below.
  Engine::StopTweens(rect);
  Engine::StopTweens(group);
  rect.SetAnchoredPosition({0, 0});
  rect.SetScale(1);
  group.SetAlpha(1);
}

}  // namespace

Task<> TransitionService::DoTransitionIn(ITransitionable* target, TransitionType type) {
  const ItemRef rect = target->RectTransform();
  const ItemRef group = target->CanvasGroup();
  ResetState(rect, group);

  std::vector<Task<bool>> tweens;
  const std::optional<QPointF> direction = SlideDirection(type);
  if (direction) {
    // Starts on the side opposite to the movement: for `SlideLeft` and a width of 800 it begins at
    // x = 800 and moves to 0, while the outgoing element goes from 0 to -800.
    rect.SetAnchoredPosition(-*direction * rect->width());
    tweens.push_back(Engine::TweenAnchoredPosition(rect, {0, 0}, kDefaultInDuration, QEasingCurve::OutSine));
  }
  // `ScaleOut` fades here because only the outgoing element scales; with `ScaleIn` the roles are
  // swapped, and with `Scale` both scale and neither fades.
  if (direction || type == Fade || type == ScaleOut) {
    group.SetAlpha(0);
    tweens.push_back(Engine::TweenAlpha(group, 1, kDefaultInDuration));
  }
  if (type == Scale || type == ScaleIn) {
    rect.SetScale(0);
    tweens.push_back(Engine::TweenScale(rect, 1, kDefaultInDuration, QEasingCurve::InQuad));
  }
  co_await WhenAll(std::move(tweens));
}

Task<> TransitionService::DoTransitionOut(ITransitionable* target, TransitionType type) {
  const ItemRef rect = target->RectTransform();
  const ItemRef group = target->CanvasGroup();
  ResetState(rect, group);

  std::vector<Task<bool>> tweens;
  const std::optional<QPointF> direction = SlideDirection(type);
  if (direction) {
    tweens.push_back(
        Engine::TweenAnchoredPosition(rect, *direction * rect->width(), kDefaultOutDuration, QEasingCurve::OutSine));
  }
  if (direction || type == Fade || type == ScaleIn) tweens.push_back(Engine::TweenAlpha(group, 0, kDefaultOutDuration));
  if (type == Scale || type == ScaleOut) {
    tweens.push_back(Engine::TweenScale(rect, 0, kDefaultOutDuration, QEasingCurve::InQuad));
  }
  co_await WhenAll(std::move(tweens));
}

}  // namespace Kivos::UI
