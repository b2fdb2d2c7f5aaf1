#pragma once

#include <QPointer>
#include <memory>

#include "engine/animation/animation_graph.h"
#include "engine/runtime/component.h"
#include "server/capture/frame_grabber.h"

namespace Kivos::Server {

/// Steps a clip on the active avatar, one sample a frame, and has the frame grabber take each. It lists itself in the
/// app context when it starts. One capture runs at a time; whether it succeeds or fails, it leaves nothing behind.
class AnimationCaptureController : public Engine::Component {
 public:
  using Clip = std::shared_ptr<const Engine::AnimationClip>;

  /// The time scale while an animation is captured.
  int FrameMultiplier = 8;

  void SetFrameGrabber(FrameGrabber& frameGrabber) { frameGrabber_ = &frameGrabber; }

  /// How many samples a clip gives. They are `length` divided by that count apart, starting at 0.
  static int FrameCount(float length, int framesPerSecond);

  /// These end when the files are whole.
  Task<> CaptureClip(Clip clip, QString fileName, int captureFramesPerSecond);
  Task<> CapturePose(Clip clip, QString fileName);

  /// Builds nothing for an avatar without an animator, which is then captured as it stands.
  void BuildPlayableGraph(Clip clip);
  void InitializeGraph();

 private:
  void Start() override;

  Task<> CaptureAnimationClipFromGraph(QString fileName, float length, int framesPerSecond);
  Task<> CaptureAndSaveClip(Clip clip, QString fileName, int framesPerSecond);
  Task<> CapturePoseFromGraph(Clip clip, QString fileName);
  Task<> ThenReset(Task<> capture);

  QPointer<FrameGrabber> frameGrabber_;
  std::unique_ptr<Engine::AnimationGraph> clipGraph_;
};

}  // namespace Kivos::Server
