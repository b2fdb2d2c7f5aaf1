/*
 * Describes the request that posts a usage event, marked as background work.
 */
#include "backend/api/log_api.h"

namespace Kivos::Services::Api {

using Client::Operation;

Operation ILogApi::DescribeCreateLog(const std::optional<Model::Log>& body) {
  return Operation("POST", "./log").Body(body).InBackground();
}

}  // namespace Kivos::Services::Api
