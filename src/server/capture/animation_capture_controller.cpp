/*
 * Plays a clip in single steps and hands the drawn frames to the frame grabber. Both kinds of
 * capture start an inner coroutine and give its task to `ThenReset`, which clears up once it has
 * ended and then passes on its outcome. The graph, the grabber's frames and the time scale are
 * shared by all captures, so a second one must not start before the first has been reset.
 */
#include "server/capture/animation_capture_controller.h"

#include <QElapsedTimer>
#include <cmath>

#include "avatar/uma_map.h"
#include "core/app_context.h"
#include "engine/runtime/waits.h"
#include "platform/log.h"

namespace Kivos::Server {
namespace {

// Restarting the timer makes the next call measure only what follows, here the saving without the
// capturing.
QString RestartInSeconds(QElapsedTimer& timer) {
  return QString::number(static_cast<double>(timer.restart()) / 1000) + "s";
}

}  // namespace

int AnimationCaptureController::FrameCount(float length, int framesPerSecond) {
  // Two seconds at 30 frames give 60 + 1 = 61 samples, half a second at 5 gives 2 + 1 = 3, and a
  // length of 0 still gives one.
  return static_cast<int>(std::lrint(length * static_cast<float>(framesPerSecond))) + 1;  // A half goes to even.
}

Task<> AnimationCaptureController::CaptureClip(Clip clip, QString fileName, int captureFramesPerSecond) {
  // Set first, because the inner coroutine already runs up to its first wait within the call
  // below.
  Engine::FrameLoop::Instance().SetTimeScale(static_cast<float>(FrameMultiplier));
  return ThenReset(CaptureAndSaveClip(std::move(clip), std::move(fileName), captureFramesPerSecond));
}

Task<> AnimationCaptureController::CapturePose(Clip clip, QString fileName) {
  return ThenReset(CapturePoseFromGraph(std::move(clip), std::move(fileName)));
}

void AnimationCaptureController::BuildPlayableGraph(Clip clip) {
  if (Engine::Animator* animator = Context().UmaMap().GetAnimatorForActiveAvatar()) {
    clipGraph_ = std::make_unique<Engine::AnimationGraph>(*animator, std::move(clip));
  }
}

void AnimationCaptureController::InitializeGraph() {
  if (clipGraph_) clipGraph_->Evaluate();
}

void AnimationCaptureController::Start() {
  Context().Attach<AnimationCaptureController>(*this);
}

Task<> AnimationCaptureController::CaptureAndSaveClip(Clip clip, QString fileName, int framesPerSecond) {
  if (Context().RendererMode == Core::RendererMode::GPU) frameGrabber_->InitializeEncoder(fileName, framesPerSecond);
  QElapsedTimer timer;
  timer.start();
  BuildPlayableGraph(clip);
  co_await CaptureAnimationClipFromGraph(fileName, clip->Length, framesPerSecond);
  LogInfo("Captured Clip: " + clip->Name + " in " + RestartInSeconds(timer) + " (Duration " +
          QString::number(clip->Length) + "s)");
  co_await frameGrabber_->SaveCapture();
  LogInfo("Saved and Cleared Captures: " + RestartInSeconds(timer));
}

Task<> AnimationCaptureController::CaptureAnimationClipFromGraph(QString fileName, float length, int framesPerSecond) {
  const int count = FrameCount(length, framesPerSecond);
  // With 61 samples over two seconds the last one lies at about 1.97 s, just short of the clip's
  // end.
  const float step = length / static_cast<float>(count);
  for (int i = 0; i < count; ++i) {
    // Wherever in a frame this resumes, the sample is set before the drawing that it then waits for.
    co_await NextFrame();
    if (clipGraph_) clipGraph_->SetTime(step * static_cast<float>(i));
    co_await EndOfFrame();
    co_await frameGrabber_->CaptureCurrentFrame(fileName);
  }
}

Task<> AnimationCaptureController::CapturePoseFromGraph(Clip clip, QString fileName) {
  BuildPlayableGraph(clip);
  InitializeGraph();
  // The pose has to be drawn before the grabber can read it from the render targets.
  co_await EndOfFrame();
  co_await frameGrabber_->CaptureAndSaveSingleFrame(fileName);
}

Task<> AnimationCaptureController::ThenReset(Task<> capture) {
  co_await WhenEnded(capture);
  clipGraph_.reset();
  frameGrabber_->ResetCapture();
  Engine::FrameLoop::Instance().SetTimeScale(1);
  // Awaited again only now, because a failed capture throws here and would otherwise skip the
  // reset.
  co_await capture;
}

}  // namespace Kivos::Server
