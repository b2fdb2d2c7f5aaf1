/*
 * Runs animation and pose captures as coroutines through one shared path, `Capture`: report BUSY,
 * check the avatar, wait for the character, find the clip, and hand it to the capture controller
 * with the frame grabber. Clips are looked up first in an index by body type, which the preload
 * fills, and then through the asset service. A capture that fails ends in an error status, so a
 * list of captures goes on to its next id.
 */
#include "server/capture/server_animation_manager.h"

#include "avatar/uma_kivo_actor.h"
#include "avatar/uma_map.h"
#include "content/asset_manager.h"
#include "content/asset_service.h"
#include "core/app_context.h"
#include "core/renderer_status.h"
#include "engine/runtime/waits.h"
#include "platform/log.h"

namespace Kivos::Server {
namespace {

using enum Core::RendererStatus;

/// The message may quote the request.
void ReportError(Core::RendererStatus status, const QString& message) {
  LogError(message);
  ReportStatus(status);
}

}  // namespace

ServerAnimationManager::ServerAnimationManager(Content::AssetService& assetService, FrameGrabber& frameGrabber,
                                               int frameMultiplier, Avatars::UmaMap& umaMap)
    : assetService_(assetService), frameGrabber_(frameGrabber), umaMap_(umaMap), playMultiplier_(frameMultiplier) {}

Task<> ServerAnimationManager::PreloadAllAnimationClips() {
  for (const QString bodyType : {"male", "female"}) {
    const auto locations = assetService_.GetResourceLocations<Engine::AnimationClip>({bodyType, "animation"});
    Context().AssetManager().PreloadItems(locations);
    for (const Engine::ResourceLocation& location : locations) {
      // The first location of a key wins; a later one is logged and dropped.
      if (!animResourceLocations_[bodyType].try_emplace(location->PrimaryKey, location).second) {
        LogInfo("duplicated animation " + location->PrimaryKey);
      }
    }
  }
  // Nothing above is awaited, so the end of this task means that the clips are indexed, not that
  // they have arrived.
  co_return;
}

Task<> ServerAnimationManager::CaptureAnimation(QString animationId, QString customFileName) {
  return Capture(Job::Animation, std::move(animationId), std::move(customFileName));
}

Task<> ServerAnimationManager::CapturePose(QString poseId, QString customFileName) {
  return Capture(Job::Pose, std::move(poseId), std::move(customFileName));
}

Task<> ServerAnimationManager::CaptureAnimations(QStringList animationIds) {
  ReportStatus(BUSY_ANIMATION_ARRAY_CAPTURING);
  // One at a time, each with its own statuses. With two ids, the first unknown, the client sees
  // ERROR_INEXISTENT_ANIM for the first, BUSY_ANIMATION_CAPTURING and READY_ANIMATION_CAPTURED for
  // the second, and still the closing READY below.
  for (const QString& id : animationIds) co_await CaptureAnimation(id, "");
  ReportStatus(READY_ANIMATION_ARRAY_CAPTURED);
}

// The strings are taken by value because they are read after suspensions, when a caller's
// temporary could be gone.
Task<> ServerAnimationManager::Capture(Job job, QString clipId, QString customFileName) {
  const bool isPose = job == Job::Pose;
  ReportStatus(isPose ? BUSY_POSE_CAPTURING : BUSY_ANIMATION_CAPTURING);
  // `GetClip` relies on this check: it dereferences the definition and looks up the body type with
  // `at`.
  if (!ValidateActiveAvatarDefinition()) co_return;
  try {
    const QString fileName = customFileName.isEmpty() ? clipId : customFileName;
    // Comes before any waiting or loading, so a name that it throws on ends the job early, through
    // the `catch` below.
    FrameGrabber::RequirePlainFileName(fileName);
    co_await WaitForCharacterReady();

    const Clip clip = co_await GetClip(clipId);
    // `GetClip` has already sent the error status, so the job ends here without a READY.
    if (!clip) {
      if (isPose) LogError("error loading pose");
      co_return;
    }
    AnimationCaptureController& controller = Context().AnimationCaptureController();
    controller.SetFrameGrabber(frameGrabber_);
    if (isPose) {
      co_await controller.CapturePose(clip, fileName);
    } else {
      controller.FrameMultiplier = playMultiplier_;
      co_await controller.CaptureClip(clip, fileName, CaptureFramesPerSecond);
    }
    // The host reads the files as soon as it sees READY, so they are all closed first.
    ReportStatus(isPose ? READY_POSE_CAPTURED : READY_ANIMATION_CAPTURED);
  } catch (const std::exception& error) {
    ReportError(ERROR, MessageOf(error));
  }
}

Task<ServerAnimationManager::Clip> ServerAnimationManager::GetClip(QString animationClipId) {
  const QString bodyType = umaMap_.ActiveAvatarDefinition->BodyTypeLabel;
  const auto& index = animResourceLocations_.at(bodyType);
  // An indexed id gives exactly one location. Any other is searched for by id and body type
  // together, and the first match is used.
  const Engine::ResourceLocations locations =
      index.contains(animationClipId)
          ? Engine::ResourceLocations{index.at(animationClipId)}
          : assetService_.GetResourceLocations<Engine::AnimationClip>({animationClipId, bodyType});
  if (locations.empty()) {
    ReportError(ERROR_INEXISTENT_ANIM, "ServerAnimationManager::GetClip, couldn't find animation: " + animationClipId);
    co_return nullptr;
  }

  const Clip clip = co_await assetService_.LoadAnimationClip(locations.front());
  // Looping is known only once the clip is loaded, so this refusal comes after the load.
  if (!clip->IsLooping) co_return clip;
  ReportError(ERROR, "Attempting To Play Looping Clip Using Graph: " + clip->Name);
  co_return nullptr;
}

bool ServerAnimationManager::ValidateActiveAvatarDefinition() const {
  const auto& definition = umaMap_.ActiveAvatarDefinition;
  // Both body types have an entry from construction on, so this passes even before the preload,
  // while their lists are still empty.
  if (definition && animResourceLocations_.contains(definition->BodyTypeLabel)) return true;
  ReportError(ERROR_AVATAR, definition ? "Attempting To Capture Animation with invalid Body Type"
                                       : "Attempting To Capture Animation without Active Avatar Definition");
  return false;
}

// Looks once per frame and asks for the actor anew each time. With no actor it returns at once
// instead of waiting for one.
Task<> ServerAnimationManager::WaitForCharacterReady() {
  while (umaMap_.Actor() && !umaMap_.Actor()->IsCharacterReady()) co_await NextFrame();
}

}  // namespace Kivos::Server
