#include "server/routes/job_receiver.h"

#include <cmath>

#include "core/app_context.h"
#include "core/renderer_status.h"
#include "engine/runtime/waits.h"
#include "platform/log.h"
#include "platform/task_queue.h"
#include "server/capture/renderer_scene_manager.h"

namespace Kivos::Server {
namespace {

struct JobQueue : TaskQueue {};

/// Beyond this the multisampled targets alone take gigabytes, and the software driver is killed rather than refusing.
constexpr float kMaxPixels = 4096 * 4096;

}  // namespace

void JobReceiver::PostEvent(const QString& body) {
  Forget(RunInTurn(body));
}

Task<> JobReceiver::RunInTurn(QString body) {
  const auto turn = co_await Context().Lazy<JobQueue>().Turn();
  // A turn passes on inside the job that ends. Without this, a long line of jobs that fail at once would nest.
  co_await NextFrame();
  co_await Run(body);
}

bool JobReceiver::SetResolution(glm::vec2 size) {
  size = glm::trunc(size);
  const QString text = QString("%1, %2").arg(size.x).arg(size.y);
  const auto fits = [](float side) {
    return side >= 1 && side <= static_cast<float>(Engine::RenderTexture::MaxSize());
  };
  if (!fits(size.x) || !fits(size.y) || size.x * size.y > kMaxPixels) {
    LogError("This resolution cannot be drawn: " + text);
    return false;
  }
  RendererSceneManager::Instance()->SetResolution(static_cast<int>(size.x), static_cast<int>(size.y));
  LogInfo("Setting Resolution: " + text);
  return true;
}

bool JobReceiver::SetCaptureResolution(glm::vec2 size) {
  if (size == glm::vec2(0) || SetResolution(size)) return true;
  ReportStatus(Core::RendererStatus::ERROR);
  return false;
}

Task<> JobReceiver::WhileCapturing(std::function<Task<>()> work) {
  RendererSceneManager::Instance()->ConfigureRendererForCapture();
  const Task<> task = work();
  co_await WhenEnded(task);
  RendererSceneManager::Instance()->ConfigureRendererForIdle();
  co_await task;
}

}  // namespace Kivos::Server
