#pragma once

#include <QString>
#include <map>
#include <optional>

namespace Kivos::Platform {

/// Secrets that outlast the run, apart for each data folder. The setting "TokenStore" chooses where: "keychain", the
/// default, or "file", an owner-only file. Where that fails, secrets stay in memory and one warning is logged.
///
/// The calls block; a secret is fetched only once.
class CredentialStore {
 public:
  std::optional<QString> Read(const QString& key);
  /// Whether the secret will outlast the run.
  bool Write(const QString& key, const QString& secret);
  void Remove(const QString& key);

 private:
  template <class Access>
  bool Try(Access access);

  std::map<QString, std::optional<QString>> known_;
  bool warned_ = false;
};

}  // namespace Kivos::Platform
