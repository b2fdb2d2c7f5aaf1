#pragma once

#include "backend/client/api_accessor.h"
#include "backend/model/log.h"

namespace Kivos::Services::Api {

/// Takes usage events.
class ILogApi : public Client::IApiAccessor {
 public:
  KIVOS_API_OPERATION(Model::Log, CreateLog, (const std::optional<Model::Log>& body), (body))
};

/// `ILogApi` on a configuration: the shared one, unless it is given another.
class LogApi final : public Client::ApiResource<ILogApi> {
 public:
  using ApiResource::ApiResource;
  QString ResourceName() const override { return "LogApi"; }
};

}  // namespace Kivos::Services::Api
