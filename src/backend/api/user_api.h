#pragma once

#include "backend/client/api_accessor.h"
#include "backend/model/user.h"

namespace Kivos::Services::Api {

/// The backend's user accounts.
class IUserApi : public Client::IApiAccessor {
 public:
  KIVOS_API_OPERATION(Model::User, CreateUser, (const std::optional<Model::User>& body), (body))
  KIVOS_API_OPERATION(Client::NoResult, DeleteUser, (const Model::Text& userId), (userId))
  KIVOS_API_OPERATION(Model::User, GetUser, (const Model::Text& userId), (userId))
  /// Without a name: the users that the caller may see, the caller first.
  KIVOS_API_OPERATION(std::vector<Model::User>, GetUsers, (const Model::Text& username = {}), (username))
  KIVOS_API_OPERATION(Client::NoResult, UpdateUser,
                      (const Model::Text& userId, const std::optional<Model::User>& body = {}), (userId, body))
};

/// `IUserApi` on a configuration: the shared one, unless it is given another.
class UserApi final : public Client::ApiResource<IUserApi> {
 public:
  using ApiResource::ApiResource;
  QString ResourceName() const override { return "UserApi"; }
};

}  // namespace Kivos::Services::Api
