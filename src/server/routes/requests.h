#pragma once

#include <QStringList>
#include <optional>

#include "models/avatar_definition.h"
#include "platform/json/glm_codec.h"

/// The JSON bodies of the render server's routes. A resolution of (0, 0) keeps the current size.
namespace Kivos::Server {

struct AvatarAnimationRequest {
  /// Empty means the animation's id.
  QString FileName;
  QString Animation;
  glm::vec2 Resolution{0};
  std::optional<Models::KivosAvatarDefinition> AvatarDefinition;
  KIVOS_FIELDS(FileName, Animation, Resolution, AvatarDefinition)
};

/// Here `Animation` is the id of a pose.
using AvatarProfileRequest = AvatarAnimationRequest;

struct KivosAnimationList {
  glm::vec2 Resolution{0};
  QStringList AnimationIds;
  KIVOS_FIELDS(Resolution, AnimationIds)
};

}  // namespace Kivos::Server
