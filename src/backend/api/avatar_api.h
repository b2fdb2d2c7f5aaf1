/*
 * Declares the operations on stored avatars and a class that runs them on a configuration. Each
 * `KIVOS_API_OPERATION` line yields a static `Describe` function, defined in the source file, and
 * four call forms that feed its result to `Client::Call`.
 */
#pragma once

#include "backend/client/api_accessor.h"
#include "backend/model/avatar.h"

namespace Kivos::Services::Api {

/// The stored avatars.
class IAvatarApi : public Client::IApiAccessor {
 public:
  // `body` has no default, so a caller without an avatar must pass an empty optional.
  KIVOS_API_OPERATION(Model::Avatar, CreateAvatar, (const std::optional<Model::Avatar>& body), (body))
  KIVOS_API_OPERATION(Client::NoResult, DeleteAvatar, (const Model::Text& avatarId, const Model::Text& userId = {}),
                      (avatarId, userId))
  KIVOS_API_OPERATION(Model::Avatar, GetAvatar, (const Model::Text& avatarId, const Model::Text& userId = {}),
                      (avatarId, userId))
  /// Lists a user's avatars.
  KIVOS_API_OPERATION(std::vector<Model::Avatar>, GetRuzodud, (const Model::Text& userId = {}), (userId))
  KIVOS_API_OPERATION(Client::NoResult, UpdateAvatar,
                      (const std::optional<Model::Avatar>& body, const Model::Text& avatarId,
                       const Model::Text& userId = {}),
                      (body, avatarId, userId))
};

/// `IAvatarApi` on a configuration: the shared one, unless it is given another.
class AvatarApi final : public Client::ApiResource<IAvatarApi> {
 public:
  using ApiResource::ApiResource;
  // A literal, so renaming the class leaves it unchanged.
  QString ResourceName() const override { return "AvatarApi"; }
};

}  // namespace Kivos::Services::Api
