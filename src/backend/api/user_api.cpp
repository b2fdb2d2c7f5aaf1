/*
 * Describes the account requests: single users are addressed by ID in the path, while creation and
 * lookup by name use the bare collection path.
 */
#include "backend/api/user_api.h"

namespace Kivos::Services::Api {

using Client::Operation;

Operation IUserApi::DescribeCreateUser(const std::optional<Model::User>& body) {
  return Operation("POST", "./user").Body(body);
}

Operation IUserApi::DescribeDeleteUser(const Model::Text& userId) {
  return Operation("DELETE", "./user/{userId}").Path("userId", userId);
}

Operation IUserApi::DescribeGetUser(const Model::Text& userId) {
  return Operation("GET", "./user/{userId}").Path("userId", userId);
}

Operation IUserApi::DescribeGetUsers(const Model::Text& username) {
  return Operation("GET", "./user").Query("username", username);
}

// The header lets callers leave `body` out, hence `OptionalBody` here where creation uses `Body`.
Operation IUserApi::DescribeUpdateUser(const Model::Text& userId, const std::optional<Model::User>& body) {
  return Operation("PATCH", "./user/{userId}").Path("userId", userId).OptionalBody(body);
}

}  // namespace Kivos::Services::Api
