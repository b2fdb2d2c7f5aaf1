#pragma once

#include "core/service_types.h"
#include "server/routes/job_receiver.h"

/// The receivers of the seven routes. docs/render-server.md describes their bodies.
namespace Kivos::Server {

/// "application". It acts at once, without waiting for the jobs before it.
class ApplicationEventReceiver : public IRouteReceiver {
 public:
  explicit ApplicationEventReceiver(Core::ApplicationManager& application) : application_(application) {}
  void PostEvent(const QString& body) override;

 private:
  Core::ApplicationManager& application_;
};

/// "resolution".
class ResolutionReceiver : public JobReceiver {
  Task<> Run(QString body) override;
};

/// "avatar-definition".
class AvatarDefinitionReceiver : public JobReceiver {
 public:
  explicit AvatarDefinitionReceiver(Avatars::AvatarDefinitionManager& avatars) : avatars_(avatars) {}

 private:
  Task<> Run(QString body) override;

  Avatars::AvatarDefinitionManager& avatars_;
};

/// "profile".
class ProfileReceiver : public JobReceiver {
 public:
  explicit ProfileReceiver(ServerAnimationManager& animations) : animations_(animations) {}

 private:
  Task<> Run(QString body) override;

  ServerAnimationManager& animations_;
};

/// "animation".
class AnimationReceiver : public JobReceiver {
 public:
  explicit AnimationReceiver(ServerAnimationManager& animations) : animations_(animations) {}

 private:
  Task<> Run(QString body) override;

  ServerAnimationManager& animations_;
};

struct AvatarAnimationRequest;

/// What the two routes that load an avatar and then capture it have in common.
class AvatarCaptureReceiver : public JobReceiver {
 protected:
  using Capture = Task<> (ServerAnimationManager::*)(QString id, QString fileName);

  AvatarCaptureReceiver(Avatars::AvatarDefinitionManager& avatars, ServerAnimationManager& animations, QString title,
                        Capture capture)
      : avatars_(avatars), animations_(animations), title_(std::move(title)), capture_(capture) {}

 private:
  Task<> Run(QString body) override;
  /// The renderer stays set up for capture from the load to the last picture.
  Task<> LoadAndCapture(AvatarAnimationRequest request);

  Avatars::AvatarDefinitionManager& avatars_;
  ServerAnimationManager& animations_;
  QString title_;
  Capture capture_;
};

/// "avatar-animation".
class AvatarAnimationReceiver : public AvatarCaptureReceiver {
 public:
  AvatarAnimationReceiver(Avatars::AvatarDefinitionManager& avatars, ServerAnimationManager& animations);
};

/// "avatar-profile".
class AvatarProfileReceiver : public AvatarCaptureReceiver {
 public:
  AvatarProfileReceiver(Avatars::AvatarDefinitionManager& avatars, ServerAnimationManager& animations);
};

}  // namespace Kivos::Server
