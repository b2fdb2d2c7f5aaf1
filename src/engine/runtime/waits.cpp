/*
 * Forwards each wait to the shared frame loop and builds a guarded delayed call on top.
 */
#include "engine/runtime/waits.h"

#include <QPointer>

namespace Kivos {

Task<> NextFrame() {
  return Engine::FrameLoop::Instance().NextFrame();
}

Task<> EndOfFrame() {
  return Engine::FrameLoop::Instance().EndOfFrame();
}

Task<> Delay(Engine::Seconds duration) {
  return Engine::FrameLoop::Instance().AfterUnscaled(duration);
}

Task<> WaitForSeconds(Engine::Seconds duration) {
  return Engine::FrameLoop::Instance().AfterScaled(duration);
}

Task<> CallLater(const QObject* owner, Engine::Seconds delay, std::function<void()> action) {
  // Turns null if the owner is destroyed during the wait, so the check afterwards skips the
  // action.
  const QPointer<const QObject> alive(owner);
  co_await WaitForSeconds(delay);
  if (alive) action();
}

}  // namespace Kivos
