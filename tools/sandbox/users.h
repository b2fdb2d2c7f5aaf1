#pragma once

#include <chrono>
#include <optional>

#include "sandbox/database.h"
#include "sandbox/document.h"

namespace Kivos::Sandbox {

/// The user pool: accounts, their attributes, and the codes and tokens issued to them. Passwords are
/// kept salted and hashed, codes and tokens hashed.
class Users {
 public:
  enum class Status { Unconfirmed, Confirmed, ForceChangePassword };
  enum class Secret { SignUpCode, ResetCode, ChallengeSession, AccessToken, IdToken, RefreshToken };

  explicit Users(Database& database) : database_(database) {}

  /// Gives the new user's id. The name is an e-mail address or a phone number.
  QString Add(const QString& username, const QString& password, Status status);
  void Remove(const QString& id);
  std::optional<QString> Find(const QString& username);
  /// Of every account, oldest first.
  QStringList Usernames();

  Status StatusOf(const QString& id);
  void SetStatus(const QString& id, Status status);
  bool HasPassword(const QString& id, const QString& password);
  void SetPassword(const QString& id, const QString& password);

  /// An object of names and values.
  Document Attributes(const QString& id);
  void SetAttribute(const QString& id, const QString& name, const QString& value);
  void RemoveAttribute(const QString& id, const QString& name);

  /// A code has six digits and replaces the one before it; tokens add up.
  QString Issue(const QString& id, Secret kind, std::chrono::seconds lifetime);
  /// Whose token this is, unless it is unknown or has expired.
  std::optional<QString> OwnerOf(Secret kind, const QString& token);
  bool Holds(const QString& id, Secret kind, const QString& secret);
  bool HoldsAny(const QString& id, Secret kind);
  void Revoke(const QString& id, Secret kind);

 private:
  Database& database_;
};

/// Random lower-case letters and digits.
QString RandomText(int length);

}  // namespace Kivos::Sandbox
