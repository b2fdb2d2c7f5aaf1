#pragma once

#include "backend/client/api_client.h"

namespace Kivos::Services::Client {

/// The description of one call of an operation: its method, its path and where each argument goes.
/// Name the arguments in the order of the signature; that is the order in which they are checked.
class Operation {
 public:
  Operation(QByteArray method, QString path) : method_(std::move(method)), path_(std::move(path)) {}

  /// A required argument that fills the placeholder of the same name.
  Operation& Path(const QString& name, const std::optional<QString>& value);

  /// An argument that is sent only when it is there. A list travels joined by commas.
  template <class T>
  Operation& Query(const QString& name, const std::optional<T>& value) {
    if (value) query_.emplace_back(name, *value);
    return *this;
  }

  template <class T>
  Operation& Body(const std::optional<T>& body) {
    Require("body", body.has_value());
    return OptionalBody(body);
  }

  template <class T>
  Operation& OptionalBody(const std::optional<T>& body) {
    body_ = ApiClient::Serialize(body);
    return *this;
  }

  /// Authorises with the configuration's API key in place of its bearer token.
  Operation& SecuredByApiKey();
  /// Keeps the call, however slow, out of the way of those that the user waits for.
  Operation& InBackground();

  /// Throws `ApiException` when a required argument is missing. `caller` reads "AssetApi->GetAsset".
  ApiRequest ToRequest(const QString& caller, Configuration& configuration) const;

 private:
  void Require(const QString& name, bool present);

  QByteArray method_;
  QString path_;
  TextMap pathParams_;
  std::vector<std::pair<QString, Parameter>> query_;
  std::optional<QString> body_;
  QString firstMissing_;
  bool securedByApiKey_ = false;
  bool background_ = false;
};

}  // namespace Kivos::Services::Client
