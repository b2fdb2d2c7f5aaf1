/*
 * Describes a store transaction as a POST whose details travel in the body.
 */
#include "backend/api/store_api.h"

namespace Kivos::Services::Api {

using Client::Operation;

Operation IStoreApi::DescribeStoreTransaction(const std::optional<Model::StoreInput>& body) {
  return Operation("POST", "./store").Body(body);
}

}  // namespace Kivos::Services::Api
