#pragma once

#include <QObject>
#include <map>

#include "core/service_types.h"
#include "engine/bundles/resource_location.h"
#include "server/capture/animation_capture_controller.h"

namespace Kivos::Server {

/// Runs the render server's capture jobs on the active avatar, and reports each on the status channel: BUSY, and then
/// READY or an error status. The tasks of the jobs do not fail.
class ServerAnimationManager : public QObject {
 public:
  static constexpr int CaptureFramesPerSecond = 30;

  ServerAnimationManager(Content::AssetService& assetService, FrameGrabber& frameGrabber, int frameMultiplier,
                         Avatars::UmaMap& umaMap);

  /// Lists the clips of both body types, and starts their download.
  Task<> PreloadAllAnimationClips();

  /// An empty `customFileName` stands for the id.
  Task<> CaptureAnimation(QString animationId, QString customFileName);
  Task<> CapturePose(QString poseId, QString customFileName);
  /// An id that fails ends only its own capture.
  Task<> CaptureAnimations(QStringList animationIds);

 private:
  using Clip = AnimationCaptureController::Clip;
  enum class Job { Animation, Pose };

  Task<> Capture(Job job, QString clipId, QString customFileName);
  /// These two send the error status themselves when they give null or false.
  Task<Clip> GetClip(QString animationClipId);
  bool ValidateActiveAvatarDefinition() const;
  Task<> WaitForCharacterReady();

  Content::AssetService& assetService_;
  FrameGrabber& frameGrabber_;
  Avatars::UmaMap& umaMap_;
  int playMultiplier_;
  /// By body type, and then by animation key.
  std::map<QString, std::map<QString, Engine::ResourceLocation>> animResourceLocations_{{"male", {}}, {"female", {}}};
};

}  // namespace Kivos::Server
