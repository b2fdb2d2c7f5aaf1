#pragma once

#include <QUrlQuery>

#include "sandbox/records.h"
#include "sandbox/shop.h"
#include "sandbox/users.h"

namespace Kivos::Sandbox {

/// The REST backend under "/v1/". Every request needs an API key; all but the asset list and the log
/// need an identity token too, and reach only what that token's user owns.
class Backend {
 public:
  Backend(Database& database, Users& users, Shop& shop, QStringList apiKeys);

  /// The name of the operation, or "" when the request is none of the backend's.
  QString OperationOf(const Request& request) const;
  /// Throws `Refusal`.
  Response Handle(const Request& request) const;

  /// Gives a user of the pool a backend account of the same id, a wallet and a closet.
  void Welcome(const QString& user);
  Records& Avatars() { return avatars_; }

 private:
  /// What a handler knows of its request.
  struct Call {
    QString User;  ///< Whose token came with it.
    QString Id;    ///< The path's placeholder.
    QUrlQuery Query;
    Document Body;

    /// `User`, once it is clear that `claimed` names nobody else.
    const QString& As(const QString& claimed) const;
    QString Parameter(const char* name) const { return Query.queryItemValue(name, QUrl::FullyDecoded); }
  };

  /// One operation: how a request reaches it, and what serves it.
  struct Route {
    const char* Name;
    const char* Method;
    const char* Path;  ///< After "/v1/"; "*" is the placeholder.
    std::function<Document(const Call&)> Handler;
    bool NeedsUser = true;
  };

  void AddUserRoutes();
  void AddAvatarRoutes();
  void AddAssetRoutes();
  void AddCommerceRoutes();
  void AddLogAndPartnerRoutes();
  const Route* Match(const Request& request) const;

  Users& users_;
  Shop& shop_;
  QStringList apiKeys_;
  Records accounts_;
  Records avatars_;
  Records partners_;
  Records logs_;
  std::vector<Route> routes_;
};

}  // namespace Kivos::Sandbox
