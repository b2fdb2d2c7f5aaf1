#pragma once

#include <functional>

#include "sandbox/users.h"

namespace Kivos::Sandbox {

/// Speaks the user-pool protocol, with the hosted provider's error types and texts.
class IdentityProvider {
 public:
  static constexpr std::chrono::seconds kRefreshTokenLifetime = std::chrono::days(30);

  /// What the provider does to the world outside it.
  struct Effects {
    std::function<void(const QString& userId)> UserAdded;
    std::function<void(const QString& to, const QString& code)> DeliverCode;
  };

  IdentityProvider(Users& users, QString clientId, Effects effects)
      : users_(users), clientId_(std::move(clientId)), effects_(std::move(effects)) {}

  /// The operation that the request names, or "" when it is not for the provider.
  static QString OperationOf(const Request& request);
  /// Throws `Refusal`.
  Response Handle(const Request& request);

  void SetTokenLifetime(std::chrono::seconds lifetime) { tokenLifetime_ = lifetime; }

 private:
  Document SignUp(const Document& input);
  Document ConfirmSignUp(const Document& input);
  Document ResendConfirmationCode(const Document& input);
  Document InitiateAuth(const Document& input);
  Document RespondToAuthChallenge(const Document& input);
  Document ForgotPassword(const Document& input);
  Document ConfirmForgotPassword(const Document& input);
  Document ChangePassword(const Document& input);
  Document GetUser(const Document& input);
  Document UpdateUserAttributes(const Document& input);
  Document DeleteUserAttributes(const Document& input);
  Document GlobalSignOut(const Document& input);
  Document DeleteUser(const Document& input);

  void CheckClient(const Document& input) const;
  /// The user that a request names by "Username", or by "AccessToken".
  QString NamedUser(const Document& input);
  QString SignedInUser(const Document& input);
  void SetAttributes(const QString& user, const Document& list);
  Document SendCode(const QString& user, Users::Secret kind);
  void RedeemCode(const QString& user, Users::Secret kind, const Document& input);
  Document Grant(const QString& user, bool withRefreshToken);

  Users& users_;
  QString clientId_;
  Effects effects_;
  std::chrono::seconds tokenLifetime_ = std::chrono::hours(1);
};

}  // namespace Kivos::Sandbox
