#include "backend/client/operation.h"

namespace Kivos::Services::Client {

Operation& Operation::Path(const QString& name, const std::optional<QString>& value) {
  Require(name, value.has_value());
  if (value) pathParams_[name] = *value;
  return *this;
}

Operation& Operation::SecuredByApiKey() {
  securedByApiKey_ = true;
  return *this;
}

Operation& Operation::InBackground() {
  background_ = true;
  return *this;
}

void Operation::Require(const QString& name, bool present) {
  if (!present && firstMissing_.isEmpty()) firstMissing_ = name;
}

ApiRequest Operation::ToRequest(const QString& caller, Configuration& configuration) const {
  if (!firstMissing_.isEmpty()) {
    throw ApiException(400, QString("Missing required parameter '%1' when calling %2").arg(firstMissing_, caller), {},
                       Platform::Outcome::Refused);
  }
  ApiRequest request{.Path = path_,
                     .Method = method_,
                     .PostBody = body_,
                     .HeaderParams = configuration.DefaultHeader(),
                     .PathParams = pathParams_,
                     .Background = background_};
  if (!request.HeaderParams.emplace("Accept", "application/json").second) {
    throw Error("An item with the same key has already been added. Key: Accept");
  }
  for (const auto& [name, value] : query_) {
    request.QueryParams.emplace_back(name, configuration.ApiClient().ParameterToString(value));
  }
  if (securedByApiKey_) {
    const QString key = configuration.GetApiKeyWithPrefix("x-api-key").value_or("");
    if (!key.isEmpty()) request.HeaderParams["x-api-key"] = key;
  } else if (const QString token = configuration.AccessToken(); !token.isEmpty()) {
    request.HeaderParams["Authorization"] = "Bearer " + token;
  }
  return request;
}

}  // namespace Kivos::Services::Client
