/*
 * Describes creating a partner with POST and changing one with PATCH; both use the same path,
 * which carries no partner ID.
 */
#include "backend/api/partner_api.h"

namespace Kivos::Services::Api {

using Client::Operation;

Operation IPartnerApi::DescribeCreatePartner(const std::optional<Model::PartnerInput>& body) {
  return Operation("POST", "./partner").Body(body);
}

Operation IPartnerApi::DescribeUpdatePartner(const std::optional<Model::PartnerInput>& body) {
  return Operation("PATCH", "./partner").Body(body);
}

}  // namespace Kivos::Services::Api
