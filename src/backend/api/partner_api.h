#pragma once

#include "backend/client/api_accessor.h"
#include "backend/model/partner.h"

namespace Kivos::Services::Api {

/// The partners that embed the app.
class IPartnerApi : public Client::IApiAccessor {
 public:
  KIVOS_API_OPERATION(Model::PartnerResponse, CreatePartner, (const std::optional<Model::PartnerInput>& body), (body))
  KIVOS_API_OPERATION(Model::MessageResponse, UpdatePartner, (const std::optional<Model::PartnerInput>& body), (body))
};

/// `IPartnerApi` on a configuration: the shared one, unless it is given another.
class PartnerApi final : public Client::ApiResource<IPartnerApi> {
 public:
  using ApiResource::ApiResource;
  QString ResourceName() const override { return "PartnerApi"; }
};

}  // namespace Kivos::Services::Api
