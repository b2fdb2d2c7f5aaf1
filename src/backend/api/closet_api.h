#pragma once

#include "backend/client/api_accessor.h"
#include "backend/model/closet.h"

namespace Kivos::Services::Api {

/// The wearables that a user owns.
class IClosetApi : public Client::IApiAccessor {
 public:
  KIVOS_API_OPERATION(Model::MessageResponse, CreateDefaultCloset,
                      (const std::optional<Model::ClosetCreate>& body, const Model::Text& userId), (body, userId))
  KIVOS_API_OPERATION(std::vector<Model::ClosetItem>, GetCloset, (const Model::Text& userId), (userId))
  KIVOS_API_OPERATION(std::vector<Model::ClosetItem>, UpdateCloset,
                      (const std::optional<std::vector<Model::ClosetUpdateInner>>& body, const Model::Text& userId),
                      (body, userId))
};

/// `IClosetApi` on a configuration: the shared one, unless it is given another.
class ClosetApi final : public Client::ApiResource<IClosetApi> {
 public:
  using ApiResource::ApiResource;
  QString ResourceName() const override { return "ClosetApi"; }
};

}  // namespace Kivos::Services::Api
