#pragma once

#include "backend/client/api_accessor.h"
#include "backend/model/store.h"

namespace Kivos::Services::Api {

/// Buys and refunds assets for coins.
class IStoreApi : public Client::IApiAccessor {
 public:
  KIVOS_API_OPERATION(Model::StoreResponse, StoreTransaction, (const std::optional<Model::StoreInput>& body), (body))
};

/// `IStoreApi` on a configuration: the shared one, unless it is given another.
class StoreApi final : public Client::ApiResource<IStoreApi> {
 public:
  using ApiResource::ApiResource;
  QString ResourceName() const override { return "StoreApi"; }
};

}  // namespace Kivos::Services::Api
