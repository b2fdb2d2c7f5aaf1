/*
 * Builds the requests behind the avatar operations, which the generated call forms hand to
 * `Client::Call` for sending. A single avatar is named in the path, while the user goes along as a
 * query parameter.
 */
#include "backend/api/avatar_api.h"

namespace Kivos::Services::Api {

using Client::Operation;

Operation IAvatarApi::DescribeCreateAvatar(const std::optional<Model::Avatar>& body) {
  return Operation("POST", "./avatar").Body(body);
}

Operation IAvatarApi::DescribeDeleteAvatar(const Model::Text& avatarId, const Model::Text& userId) {
  return Operation("DELETE", "./avatar/{avatarId}").Path("avatarId", avatarId).Query("userId", userId);
}

Operation IAvatarApi::DescribeGetAvatar(const Model::Text& avatarId, const Model::Text& userId) {
  return Operation("GET", "./avatar/{avatarId}").Path("avatarId", avatarId).Query("userId", userId);
}

// Shares its path with creation; the GET method and the lack of an avatar ID make it the list.
Operation IAvatarApi::DescribeGetRuzodud(const Model::Text& userId) {
  return Operation("GET", "./avatar").Query("userId", userId);
}

Operation IAvatarApi::DescribeUpdateAvatar(const std::optional<Model::Avatar>& body, const Model::Text& avatarId,
                                           const Model::Text& userId) {
  return Operation("PATCH", "./avatar/{avatarId}").Body(body).Path("avatarId", avatarId).Query("userId", userId);
}

}  // namespace Kivos::Services::Api
