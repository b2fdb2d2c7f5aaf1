#pragma once

#include "sandbox/backend.h"
#include "sandbox/identity_provider.h"
#include "sandbox/traffic.h"

namespace Kivos::Sandbox {

/// The services and their state, wired together. It lives on the listener's thread.
class Site {
 public:
  Site(const Options& options, QString url);

  void Receive(Request request, std::shared_ptr<Reply> reply);
  QVariantMap Settings();

 private:
  friend class Sandbox;

  /// A random key, the same for as long as the database lasts.
  QString Key(const char* name, int length);
  QString RouteOf(const Request& request) const;
  /// Each request is one transaction: a refused one changes nothing.
  Response Serve(const Request& request);
  Response Dispatch(const Request& request);
  void DeliverCode(const QString& to, const QString& code);

  Options options_;
  QString url_;
  Database database_;
  Users users_;
  ContentHost content_;
  Shop shop_;
  Backend backend_;
  IdentityProvider identity_;
  Traffic traffic_;
  std::map<QString, QString> lastCodes_;
};

}  // namespace Kivos::Sandbox
