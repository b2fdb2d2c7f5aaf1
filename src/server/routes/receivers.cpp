#include "server/routes/receivers.h"

#include "avatar/avatar_definition_manager.h"
#include "core/application_manager.h"
#include "core/renderer_status.h"
#include "platform/json/json.h"
#include "platform/log.h"
#include "server/capture/server_animation_manager.h"
#include "server/routes/requests.h"

namespace Kivos::Server {
namespace {

Task<> Load(Avatars::AvatarDefinitionManager& avatars, const Models::KivosAvatarDefinition& definition) {
  return avatars.LoadAvatarDefinition(std::make_shared<Models::KivosAvatarDefinition>(definition),
                                      /*hideAvatarWhileLoading=*/true, /*loadIdleAnimator=*/false);
}

/// Sends a status for each thing that is missing.
bool Validate(const AvatarAnimationRequest& request) {
  if (request.Animation.isEmpty()) {
    LogError("Request body is invalid. No animation IDs provided");
    ReportStatus(Core::RendererStatus::ERROR_INEXISTENT_ANIM);
  }
  if (!request.AvatarDefinition) {
    LogError("Request body is invalid, could not load Avatar Definition");
    ReportStatus(Core::RendererStatus::ERROR_AVATAR);
  }
  return !request.Animation.isEmpty() && request.AvatarDefinition;
}

}  // namespace

void ApplicationEventReceiver::PostEvent(const QString& body) {
  LogInfo("Application Event Received: " + body);
  if (body == "shutdown") application_.Exit();
  if (body == "clear-cache") application_.ClearCache();
}

Task<> ResolutionReceiver::Run(QString body) {
  SetResolution(Json::FromFieldJson<glm::vec2>(body));
  co_return;
}

Task<> AvatarDefinitionReceiver::Run(QString body) {
  LogInfo("Avatar Definition Request Received\n" + body);
  const auto definition = Json::FromFieldJson<Models::KivosAvatarDefinition>(body);
  co_await WhileCapturing([&] { return Load(avatars_, definition); });
}

Task<> ProfileReceiver::Run(QString body) {
  LogInfo("Profile Request Received: " + body);
  co_await WhileCapturing([&] { return animations_.CapturePose(body, ""); });
}

Task<> AnimationReceiver::Run(QString body) {
  if (!body.startsWith('{')) {
    LogInfo("Animation Request Received: " + body);
    co_return co_await WhileCapturing([&] { return animations_.CaptureAnimation(body, ""); });
  }
  const auto list = Json::FromFieldJson<KivosAnimationList>(body);
  QString ids;
  for (const QString& id : list.AnimationIds) ids += '\n' + id;
  LogInfo("Animation List Request Received" + ids);
  if (!SetCaptureResolution(list.Resolution)) co_return;
  co_await WhileCapturing([&] { return animations_.CaptureAnimations(list.AnimationIds); });
}

Task<> AvatarCaptureReceiver::Run(QString body) {
  LogInfo(title_ + " Request Received \n " + body);
  const auto request = Json::FromFieldJson<AvatarAnimationRequest>(body);
  if (!Validate(request) || !SetCaptureResolution(request.Resolution)) co_return;
  co_await WhileCapturing([&] { return LoadAndCapture(request); });
}

Task<> AvatarCaptureReceiver::LoadAndCapture(AvatarAnimationRequest request) {
  co_await Load(avatars_, *request.AvatarDefinition);
  co_await (animations_.*capture_)(request.Animation, request.FileName);
}

AvatarAnimationReceiver::AvatarAnimationReceiver(Avatars::AvatarDefinitionManager& avatars,
                                                 ServerAnimationManager& animations)
    : AvatarCaptureReceiver(avatars, animations, "Avatar Animation", &ServerAnimationManager::CaptureAnimation) {}

AvatarProfileReceiver::AvatarProfileReceiver(Avatars::AvatarDefinitionManager& avatars,
                                             ServerAnimationManager& animations)
    : AvatarCaptureReceiver(avatars, animations, "Avatar Profile", &ServerAnimationManager::CapturePose) {}

}  // namespace Kivos::Server
