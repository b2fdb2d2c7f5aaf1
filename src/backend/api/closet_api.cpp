/*
 * Describes creating, reading and changing a user's closet. The three requests share one path,
 * which names the user, and differ in method and body.
 */
#include "backend/api/closet_api.h"

namespace Kivos::Services::Api {

using Client::Operation;

Operation IClosetApi::DescribeCreateDefaultCloset(const std::optional<Model::ClosetCreate>& body,
                                                  const Model::Text& userId) {
  return Operation("POST", "./user/{userId}/closet").Body(body).Path("userId", userId);
}

Operation IClosetApi::DescribeGetCloset(const Model::Text& userId) {
  return Operation("GET", "./user/{userId}/closet").Path("userId", userId);
}

// The body is a list of changes, so one PATCH can carry several.
Operation IClosetApi::DescribeUpdateCloset(const std::optional<std::vector<Model::ClosetUpdateInner>>& body,
                                           const Model::Text& userId) {
  return Operation("PATCH", "./user/{userId}/closet").Body(body).Path("userId", userId);
}

}  // namespace Kivos::Services::Api
